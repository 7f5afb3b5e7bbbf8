<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de">
<context>
    <name>Klonbase</name>
    <message>
        <source>Die Produktdatenbank %1 wird von einem anderen Programm benutzt. Bitte später noch einmal versuchen.</source>
        <translation>製品データベース %1 は別のプログラムで使用中です。後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>quilora::ProgramWindows</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Herstellerinfo</source>
        <translation>メーカー情報</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>設計熱伝導率 F</translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>設備の熱橋</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>設計熱伝導率の割増</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>標準値</translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation>層の厚さ</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>熱伝導率</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>流体</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>外装材</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>気候条件</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>ISO 12241 表 A.1</translation>
    </message>
    <message>
        <source>Änderungsprotokoll</source>
        <translation>変更履歴</translation>
    </message>
</context>
<context>
    <name>quilora::SourceDialog</name>
    <message>
        <source>Datenbank</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>直接入力</translation>
    </message>
</context>
<context>
    <name>quilora::TEditForm</name>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation>プリンターの設定(&amp;R)..</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>印刷ジョブを開始できませんでした。</translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation>%s の変更を保存しますか?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation>熱流量と表面温度</translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation>軸方向温度低下</translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation>経時温度低下</translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation>断熱厚さの算定</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation>表面結露防止</translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation>内表面結露</translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation>拡散による水分蓄積</translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation>U値・R値の算定</translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation>運転コスト</translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation>削減額</translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation>埋設配管</translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation>水の凍結時間</translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation>半径方向の熱流量と表面温度の計算</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation>流動流体の軸方向温度低下の計算 (配管)</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation>静止流体の経時温度低下の計算 (配管)</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation>必要断熱厚さの計算 (配管)</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation>表面結露防止 (冷却・冷凍配管)</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation>水分蓄積の計算 (冷却・冷凍配管)</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation>U値・R値の算定 (配管)</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation>運転コストの計算 (配管)</translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>削減額と投資回収期間の計算 (配管、断熱なしとの比較)</translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation>埋設配管の計算</translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation>配管内の水の凍結時間 (0°C から)</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation>内表面結露防止 (配管、流動空気)</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation>熱流量と表面温度の計算 (ダクト)</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation>流動流体の軸方向温度低下の計算 (ダクト)</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation>静止流体の経時温度低下の計算 (ダクト)</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation>必要断熱厚さの計算 (ダクト)</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation>表面結露防止 (冷却・冷凍ダクト)</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation>水分蓄積の計算 (冷却・冷凍ダクト)</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation>U値・R値の算定 (ダクト)</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation>運転コストの計算 (ダクト)</translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>削減額と投資回収期間の計算 (ダクト、断熱なしとの比較)</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation>内表面結露防止 (ダクト、流動空気)</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation>熱流量と表面温度の計算</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation>経時温度低下の計算 (容器)</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation>必要断熱厚さの計算 (壁/容器)</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation>表面結露防止 (低温の壁・容器)</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation>水分蓄積の計算 (低温の壁・容器)</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation>U値・R値の算定 (壁)</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation>運転コストの計算 (壁/容器)</translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation>削減額と投資回収期間の計算 (壁/容器、断熱なしとの比較)</translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation>計算データの入力</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>物件名</translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation>その他のプロジェクトデータ</translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation>計算種別の選択</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>プロジェクト番号</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>連絡先担当者</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>郵便番号、市町村</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation>計算種別</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>プロジェクト(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation>結果(&amp;R)</translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation>コンポーネントの PDF 出力(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation>テキストの編集/印刷(&amp;T)</translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation>グラフのコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation>グラフの保存(&amp;S)</translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation>グラフの印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation>プリンターの設定(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation>データベース(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>標準値(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>目次(&amp;I)</translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation>Quilora-Technik のウェブサイト(&amp;R)</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation>情報(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Kontakt</source>
        <translation>連絡先(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Updateprüfung</source>
        <translation>更新の確認(&amp;U)</translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation>新しいコンポーネント</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>基本案</translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation>すべてコピー </translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation>コンポーネントをコピー</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>代替案</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>周囲条件</translation>
    </message>
    <message>
        <source>Innen horizontal</source>
        <translation>屋内 水平</translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation>屋内 垂直</translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation>屋外 水平</translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation>屋外 垂直</translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation>近似 垂直施工</translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation>近似 水平施工</translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation>外部 hse/hle の直接入力</translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation>施工方法</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>下向き</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>上向き</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>配管</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>壁</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>ダクト</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>円筒</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>直方体</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation>hsi/hli の直接入力</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>外装材</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>放射率</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>流体</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>気候条件</translation>
    </message>
    <message>
        <source>Haustechnik</source>
        <translation>建築設備</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>風速</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>運転時間</translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation>最大熱流密度</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>熱橋</translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation>外径</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>配管長さ</translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation>配管表面</translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation>断熱材表面</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>流量</translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation>質量流量 kg/h</translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation>体積流量 m³/h</translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation>外表面熱伝達率</translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation>土壌の熱抵抗</translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation>内表面熱伝達率</translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation>壁、ダクト、容器</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation>内容物の質量</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation>外表面熱伝達率 (ダクト)</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation>外表面熱伝達率 (球)</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation>内表面熱伝達率 (ダクト)</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation>内表面熱伝達率 (球)</translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation>経済性、埋設</translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation>エネルギー単価 (kWh あたり)</translation>
    </message>
    <message>
        <source>Investition</source>
        <translation>投資額</translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation>埋設深さ</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation>土壌の熱伝導率</translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation>砂床の一辺の長さ</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation>厚さ mm</translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation>新しい層</translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation>層を挿入</translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation>層を削除</translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation>流体温度</translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation>表面温度</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation>地表面温度</translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation>計算開始 </translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation>流速</translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation>停止時間</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>比熱容量</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation>流体の熱伝導率</translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation>熱流量</translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation>経時温度低下</translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation>軸方向温度低下</translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation>拡散量 AGI</translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation>拡散量 10 年</translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation>拡散量 VDI</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>気体</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation>グラフを保存できません:
</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation>グラフを印刷できません: 使用できるプリンターがありません。</translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation>この機能はまだ使用できません。</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>「%1」を表示できるプログラムがありません。
ファイルはフォルダー %2 にあります。</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>プロジェクト「%1」は変更されています。
変更を保存しますか?</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>FAX</translation>
    </message>
    <message>
        <source>Ä&amp;nderungsprotokoll</source>
        <translation>変更履歴(&amp;C)</translation>
    </message>
    <message>
        <source>h/a</source>
        <translation>h/年</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>無題の計算</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte</source>
        <translation>線熱流量</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte mit Wärmebrücken</source>
        <translation>線熱流量 (熱橋を含む)</translation>
    </message>
    <message>
        <source>max. längenbezogene Wärmestromdichte</source>
        <translation>最大線熱流量</translation>
    </message>
    <message>
        <source>Wärmestromdichte</source>
        <translation>熱流密度</translation>
    </message>
    <message>
        <source>Wärmestromdichte mit Wärmebrücken</source>
        <translation>熱流密度 (熱橋を含む)</translation>
    </message>
    <message>
        <source>Wärmestrom mit Wärmebrücken</source>
        <translation>熱流量 (熱橋を含む)</translation>
    </message>
    <message>
        <source>max. Wärmestrom</source>
        <translation>最大熱流量</translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen!</source>
        <translation>先にコンポーネントを選択してください！</translation>
    </message>
    <message>
        <source>Charakteristische Länge</source>
        <translation>代表長さ</translation>
    </message>
    <message>
        <source>Hydraulischer Durchmesser</source>
        <translation>水力直径</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>エネルギー消費係数</translation>
    </message>
    <message>
        <source>Zulässiger Eisansatz</source>
        <translation>許容着氷率</translation>
    </message>
    <message>
        <source>Relative Feuchte innen</source>
        <translation>内部の相対湿度</translation>
    </message>
    <message>
        <source>Relative Feuchte außen</source>
        <translation>外部の相対湿度</translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>設備の熱橋</translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation>熱橋の名称</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation>熱橋の種類</translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation>配管の等価長さ</translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation>配管支持金具 (一括)</translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation>データベースの熱橋</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>直接入力</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation>等価長さ [m]</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>配管長さ</translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation>係数 z*</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation>屋内の配管支持金具</translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation>屋外の配管支持金具</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>ISO 12241 Tabelle A.1</source>
        <translation>ISO 12241 表 A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>Aktualisierungen automatisch prüfen</source>
        <translation>更新を自動的に確認する</translation>
    </message>
    <message>
        <source>Ergebnisse auf Englisch</source>
        <translation>結果を英語で出力</translation>
    </message>
    <message>
        <source>diese Auswahl ausblenden</source>
        <translation>この選択を表示しない</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation>層の厚さ</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>quilora::TForm14</name>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Seite 1</source>
        <translation>ページ 1</translation>
    </message>
    <message>
        <source>Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe.</source>
        <translation>入力データと計算結果の詳細は  テキスト出力を参照してください。</translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation>ページ 2</translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation>設備の断熱</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>「%1」を表示できるプログラムがありません。
ファイルはフォルダー %2 にあります。</translation>
    </message>
    <message>
        <source>PDF anzeigen</source>
        <translation>PDF を表示</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>無題の計算</translation>
    </message>
</context>
<context>
    <name>quilora::TForm15</name>
    <message>
        <source>Datenbank</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>データを計算に適用</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>熱橋カタログ</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>熱橋</translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation>個数 (個別割増)</translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation>個数 (設備の熱橋)</translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation>面積 (壁、円筒、直方体、球) / 長さ (配管、ダクト)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm16</name>
    <message>
        <source>Klima</source>
        <translation>気候条件</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation>周囲温度 [°C]</translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation>外気の相対湿度 [%]</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>風速 m/s</translation>
    </message>
</context>
<context>
    <name>quilora::TForm17</name>
    <message>
        <source>Medium</source>
        <translation>流体</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>気体</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation>内表面 hi [W/(m²K)]</translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation>hi の直接入力</translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation>流体温度/内部温度 [°C]</translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation>水 1°C..99°C</translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation>空気 -20°C..80 °C 1bar</translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation>空気/水の温度 [° C]</translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation>空気の流速 [m/s]</translation>
    </message>
    <message>
        <source>Industrie</source>
        <translation>産業設備</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>建築設備</translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation>外装材</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>放射率</translation>
    </message>
    <message>
        <source>Konstante C der Näherung in W/(m²K)</source>
        <translation>近似式の定数 C (W/(m²K))</translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation>鋼管の断熱されていないフランジ対およびフランジ付きバルブ: その表面積と、同じ表面積をもつ断熱されていない配管の長さ L = A / (π·d)。断熱配管での等価長さは、L に 1 m あたりの熱損失の比 (断熱なし/断熱あり) を掛けた値です。
規格寸法から算出: 配管外径 d は EN 10220 (シリーズ 1)、フランジ外径 D およびフランジ厚さ C は EN 1092-1 PN 16 (溶接ネックフランジ タイプ 11)、面間寸法 FTF は EN 558 (基本シリーズ 1) による。
フランジ対: A = 2·π·D·C + 2·π/4·(D² − d²)、ボルトと溶接ネックは含まない。相フランジ付きバルブ: A = 2·A(フランジ対) + π·D·(FTF − 2·C)、本体はフランジ径の円筒として計算 (損失はやや大きめ)。</translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation>呼び径</translation>
    </message>
    <message>
        <source>d in mm</source>
        <translation>d [mm]</translation>
    </message>
    <message>
        <source>D in mm</source>
        <translation>D [mm]</translation>
    </message>
    <message>
        <source>C in mm</source>
        <translation>C [mm]</translation>
    </message>
    <message>
        <source>FTF in mm</source>
        <translation>FTF [mm]</translation>
    </message>
    <message>
        <source>Flanschpaar
A in m²</source>
        <translation>フランジ対
A [m²]</translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation>フランジ対
L [m]</translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation>バルブ
A [m²]</translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation>バルブ
L [m]</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>ISO 12241 表 A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>quilora::TForm3</name>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Quilora-Technik</source>
        <translation>Quilora-Technik</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Wärmedämmung betriebstechnischer Anlagen
nach EN ISO 12241</source>
        <translation>建築設備および産業設備の断熱
EN ISO 12241 準拠</translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation>標準値</translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation>配管寸法</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>直径 [mm]</translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation>DN 銅管 CU DIN EN 1057</translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation>DN 鋼管 FE DIN EN 10255 (中級シリーズ)</translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation>標準値を適用</translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation>標準値を読み込む</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>プロジェクトデータ</translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation>運転とエネルギー</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>運転期間</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>運転時間</translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation>h/年</translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation>/kWh</translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation>エネルギー単価</translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation>エネルギー源</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation>熱源設備</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>設備</translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation>有効床面積</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>エネルギー消費係数</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>370 x 195 Px</source>
        <translation>370 x 195 Px</translation>
    </message>
    <message>
        <source>Neues Logo</source>
        <translation>新しいロゴ</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>物件名</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>プロジェクト番号</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>連絡先担当者</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>郵便番号、市町村</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>FAX</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)</source>
        <translation>暖房期間 185日×24時間、新築建物（夜間温度低減なし）</translation>
    </message>
    <message>
        <source>Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)</source>
        <translation>暖房期間 220日×24時間、改修済み既存建物（夜間温度低減なし）</translation>
    </message>
    <message>
        <source>Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)</source>
        <translation>暖房期間 275日×24時間、既存建物（夜間温度低減なし）</translation>
    </message>
    <message>
        <source>freie Vorgabe</source>
        <translation>直接入力</translation>
    </message>
    <message>
        <source>keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen</source>
        <translation>選択なし = kWh/年で表示（CO2 排出量なし）</translation>
    </message>
    <message>
        <source>kWh/Jahr          Strommix</source>
        <translation>kWh/年   系統電力（電源構成平均）</translation>
    </message>
    <message>
        <source>liter Öl/Jahr        ( 10 kWh=1 Liter)</source>
        <translation>暖房用灯油 L/年（10 kWh = 1 L）</translation>
    </message>
    <message>
        <source>m³ Erdgas/Jahr  ( 10 kWh=1 m³)</source>
        <translation>天然ガス m³/年（10 kWh = 1 m³）</translation>
    </message>
    <message>
        <source>kg Pellets           ( 5 kWh=1 kg)</source>
        <translation>木質ペレット kg（5 kWh = 1 kg）</translation>
    </message>
    <message>
        <source>kg Holzhackschnitzel   ( 4 kWh=1 kg)</source>
        <translation>木質チップ kg（4 kWh = 1 kg）</translation>
    </message>
    <message>
        <source>kg Steinkohle     (8 kWh= 1 kg)</source>
        <translation>石炭 kg（8 kWh = 1 kg）</translation>
    </message>
    <message>
        <source>kg Braunkohle    ( 6 kWh=1 kg)</source>
        <translation>褐炭 kg（6 kWh = 1 kg）</translation>
    </message>
    <message>
        <source>1: keine Anlage gewählt = ohne Anlagenverluste</source>
        <translation>1: 熱源設備を選択しない = 設備損失なし</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel bis 1986  </source>
        <translation>定温ボイラー（1986年まで）</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel 1987 bis 1994</source>
        <translation>定温ボイラー（1987～1994年）</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel ab 1995 </source>
        <translation>定温ボイラー（1995年以降）</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  bis 1986  </source>
        <translation>低温ボイラー（1986年まで）</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  1987 bis 1994</source>
        <translation>低温ボイラー（1987～1994年）</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  ab 1995 </source>
        <translation>低温ボイラー（1995年以降）</translation>
    </message>
    <message>
        <source>Brennwertkessel bis 1986  </source>
        <translation>潜熱回収型ボイラー（1986年まで）</translation>
    </message>
    <message>
        <source>Brennwertkessel 1987 bis 1994</source>
        <translation>潜熱回収型ボイラー（1987～1994年）</translation>
    </message>
    <message>
        <source>Brennwertkessel ab 1995 </source>
        <translation>潜熱回収型ボイラー（1995年以降）</translation>
    </message>
    <message>
        <source>Brennwertkessel verbessert ab 1999</source>
        <translation>改良型潜熱回収型ボイラー（1999年以降）</translation>
    </message>
    <message>
        <source>Fernwärme-Übergabestation </source>
        <translation>地域熱供給の受入設備</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft 1979 bis 1994</source>
        <translation>電動ヒートポンプ（外気、1979～1994年）</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft ab 1995</source>
        <translation>電動ヒートポンプ（外気、1995年以降）</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich 1979 bis 1994</source>
        <translation>電動ヒートポンプ（地中熱、1979～1994年）</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich ab 1995</source>
        <translation>電動ヒートポンプ（地中熱、1995年以降）</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser 1979 bis 1994</source>
        <translation>電動ヒートポンプ（地下水、1979～1994年）</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser ab 1995</source>
        <translation>電動ヒートポンプ（地下水、1995年以降）</translation>
    </message>
    <message>
        <source>Elektro-Speicher</source>
        <translation>電気蓄熱暖房</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) bis 1994</source>
        <translation>壁掛けガス暖房機（循環式、1994年まで）</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) ab 1995</source>
        <translation>壁掛けガス暖房機（循環式、1995年以降）</translation>
    </message>
    <message>
        <source>Brennwerttherme ab 1995</source>
        <translation>壁掛け潜熱回収型ガス暖房機（1995年以降）</translation>
    </message>
    <message>
        <source>Öl-Einzelofen</source>
        <translation>石油ストーブ</translation>
    </message>
    <message>
        <source>Kohle- oder Holzofen</source>
        <translation>石炭・薪ストーブ</translation>
    </message>
    <message>
        <source>Gas-Raumheizer</source>
        <translation>ガス暖房機</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung bis 1994</source>
        <translation>電気夜間蓄熱暖房（1994年まで）</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung ab 1995</source>
        <translation>電気夜間蓄熱暖房（1995年以降）</translation>
    </message>
    <message>
        <source>Elektrodirektheizung</source>
        <translation>電気直接暖房</translation>
    </message>
    <message>
        <source>freie Eingabe</source>
        <translation>直接入力</translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation>直接入力、または VDI 2055 付属書 A2 / DIN EN ISO 23993 による参考値 (既定値 1,1)</translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>設計熱伝導率 F</translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation>公称熱伝導率の場合
配管試験による =1 </translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation>熱伝導率の
総合換算係数</translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation>熱伝導率の非線形な温度依存性の
影響を考慮する係数</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation>開いた継目を考慮する係数</translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation>1 層 </translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation>2 層</translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation>3 層以上 </translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation>垂直断熱における対流を
考慮する係数</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation>圧縮を考慮する係数</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation>水分を考慮する係数</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation>経年劣化を考慮する係数</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation>赤外線放射を考慮する係数</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>設計熱伝導率の割増</translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation>割増値の合計 (係数 b を含む)</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation>係数 b</translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation>配管径 &gt;300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation>配管径 =300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation>配管径 =100 mm</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>外装材</translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation>オーステナイト系鋼板</translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation>フェライト系鋼板</translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation>アルミニウム板</translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation>断熱厚さ</translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation>支持・支持構造物 VDI 2055 付属書 A5 / DIN EN ISO 23993</translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation>個数
/m または /m²</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation>個別割増値
Dl W/(mK)</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Dl in W/(mK)</source>
        <translation>Dl [W/(mK)]</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>直接入力</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen!</source>
        <translation>値を適宜調整してください！</translation>
    </message>
</context>
<context>
    <name>quilora::UpdateCheck</name>
    <message>
        <source>Updateprüfung: </source>
        <translation>更新の確認: </translation>
    </message>
    <message>
        <source>In diesem Programm ist kein Updateserver eingestellt.</source>
        <translation>このプログラムには更新サーバーが設定されていません。</translation>
    </message>
    <message>
        <source>Der Updateserver %1 ist keine HTTPS-Adresse.</source>
        <translation>更新サーバー %1 は HTTPS アドレスではありません。</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (%1).</source>
        <translation>更新サーバーを読み取れませんでした (%1)。</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (keine Releasenummer in qlupdate.txt).</source>
        <translation>更新サーバーを読み取れませんでした (qlupdate.txt にリリース番号がありません)。</translation>
    </message>
    <message>
        <source>Das Release ist aktuell!</source>
        <translation>最新のリリースです。</translation>
    </message>
    <message>
        <source>Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? Neues Release: %2</source>
        <translation>リリースが最新ではありません。現在のリリース: %1。更新をダウンロードしますか? 新しいリリース: %2</translation>
    </message>
    <message>
        <source>Das Setup wird heruntergeladen ... Bitte warten.</source>
        <translation>セットアップをダウンロードしています... お待ちください。</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht heruntergeladen werden (%2).</source>
        <translation>セットアップ %1 をダウンロードできませんでした (%2)。</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht gestartet werden.</source>
        <translation>セットアップ %1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>quilora::dbupdate::TForm1</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>u.talTechnik.mdb konnte nicht umbenannt werden</source>
        <translation>u.talTechnik.mdb の名前を変更できませんでした</translation>
    </message>
    <message>
        <source>u.talTechniknew.mdb konnte nicht umbenannt werden</source>
        <translation>u.talTechniknew.mdb の名前を変更できませんでした</translation>
    </message>
    <message>
        <source>%1:
%2

Es wurde keine Datei geändert.</source>
        <translation>%1:
%2

ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze können nicht aus %1 gelesen werden</source>
        <translation>%1 からお客様のデータを読み込めません</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze konnten nicht übertragen werden</source>
        <translation>お客様のデータを移行できませんでした</translation>
    </message>
    <message>
        <source>Die neue Datenbank %1 ist nicht verwendbar</source>
        <translation>新しいデータベース %1 を使用できません</translation>
    </message>
    <message>
        <source>%1 liegt bereits neben %2</source>
        <translation>%2 と同じ場所に %1 が既にあります</translation>
    </message>
    <message>
        <source>Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?</source>
        <translation>お客様のデータを新しいデータベースに移行しますか?</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Datenbankimport</source>
        <translation>データベースのインポート</translation>
    </message>
    <message>
        <source>alte Datenbank: %1</source>
        <translation>旧データベース: %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.

Dieses Programm endet und überlässt die Aktualisierung dem anderen.</source>
        <translation>別の更新プログラムがすでにデータベースを更新しています。

このプログラムは終了し、更新をそちらに任せます。</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation>熱伝導率&lt;br&gt; (計算/測定値)</translation>
    </message>
    <message>
        <source>λ in mW/(mK)</source>
        <translation>λ [mW/(mK)]</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DBNavigator</name>
    <message>
        <source>Erster</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation>計算値</translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation>熱伝導率 [mW/(mK)]</translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation>平均温度 [°C]</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation>熱伝導率 (計算/測定値)</translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation>製品の線図</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation>線図 (*.bmp)|*.BMP</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation>印刷を開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation>層材料</translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation>材料カタログ</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>流体</translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation>流体カタログ</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>外装材</translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation>外装材カタログ</translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation>外装材料</translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation>気候データ</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>気候条件</translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation>気候データカタログ</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>熱橋</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>熱橋カタログ</translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>放射率</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation>放射係数 CH (近似計算法)</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation>放射係数 CV (近似計算法)</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation>近似関数 (0=定数, 1=多項式関数, 2=指数関数)</translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation>平均温度 1</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation>熱伝導率 1</translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation>平均温度 2</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation>熱伝導率 2</translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation>平均温度 3</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation>熱伝導率 3</translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation>平均温度 4</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation>熱伝導率 4</translation>
    </message>
    <message>
        <source>Koeffizient a</source>
        <translation>係数 a</translation>
    </message>
    <message>
        <source>Koeffizient b</source>
        <translation>係数 b</translation>
    </message>
    <message>
        <source>Koeffizient c</source>
        <translation>係数 c</translation>
    </message>
    <message>
        <source>Koeffizient d</source>
        <translation>係数 d</translation>
    </message>
    <message>
        <source>Anwendung für Rohrgeometrie</source>
        <translation>配管形状に適用</translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation>壁形状に適用</translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation>メーカー値 </translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation>係数の直接入力</translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation>その他の製品情報</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>比熱容量</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>熱伝導率</translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation>流体温度</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>気体</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation>材料の位置</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>内側</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>外側</translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation>壁体</translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation>係数 F</translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation>割増値の合計</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>データを計算に適用</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation>個別割増: 断熱施工による規則的な熱橋</translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation>設備の熱橋、または断熱施工による不規則な熱橋</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation>個別割増値</translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation>UB AB 係数</translation>
    </message>
    <message>
        <source>Mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation>平均風速 (屋外気候の場合)</translation>
    </message>
    <message>
        <source>Relative Luftfeuchte</source>
        <translation>相対湿度</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Innenseite</source>
        <translation>内側の最高温度</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Außenseite</source>
        <translation>外側の最高温度</translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0 = keine Kaschierung)</source>
        <translation>表面材の sd 値 (0 = 表面材なし)</translation>
    </message>
    <message>
        <source>μ-Wert (–1 = keine Angabe)</source>
        <translation>μ 値 (–1 = 指定なし)</translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen</source>
        <translation>保温筒の内径</translation>
    </message>
</context>
</TS>
