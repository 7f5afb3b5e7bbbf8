#include "WindowLayouts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>
#include <memory>
#include <utility>

namespace quilora {

namespace {

constexpr std::array<std::pair<int, int>, 9> localeIdBySprache = {{
    {1, 3079},
    {2, 1033},
    {3, 1036},
    {4, 3082},
    {5, 1043},
    {10, 2057},
    {11, 1040},
    {12, 11},
    {13, 17},
}};

std::unique_ptr<QTranslator> &installedLayouts()
{
    static std::unique_ptr<QTranslator> installed;
    return installed;
}

} // namespace

int layoutLocaleId(int Sprache)
{
    for (const auto &[language, localeId] : localeIdBySprache) {
        if (language == Sprache)
            return localeId;
    }
    return 0;
}

QString layoutFileName(int localeId)
{
    return QStringLiteral("Quilora_%1.qm").arg(localeId);
}

bool loadWindowLayouts(int localeId, const QString &programFolder)
{
    if (localeId == 0)
        return false;
    auto layouts = std::make_unique<QTranslator>();
    if (!layouts->load(layoutFileName(localeId), programFolder))
        return false;
    if (installedLayouts())
        QCoreApplication::removeTranslator(installedLayouts().get());
    QCoreApplication::installTranslator(layouts.get());
    installedLayouts() = std::move(layouts);
    return true;
}

} // namespace quilora
