#include "LayerRows.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace quilora {

namespace {

// The height of `text` wrapped to `width`.
int wrappedHeight(const QFont &font, const QString &text, int width)
{
    return static_cast<int>(layerNameLines(font, text, width).size()) *
           QFontMetrics(font).lineSpacing();
}

// The wrapped heights of the layer names at one font and width: each name is laid out once,
// not once for every column and every layout pass that asks for its row's height.
class WrappedHeights {
public:
    int of(const QFont &font, const QString &text, int width)
    {
        if (width != width_ || font != font_) {
            heights_.clear();
            font_ = font;
            width_ = width;
        }
        if (const auto known = heights_.constFind(text); known != heights_.cend())
            return *known;
        return *heights_.insert(text, wrappedHeight(font, text, width));
    }

private:
    QFont font_;
    int width_ = -1;
    QHash<QString, int> heights_;
};

// The style draws an item's text inside a focus frame's margin on either side.
int textMargin(const QWidget &list)
{
    return list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
}

// The height of a row of any column: that of its layer's name wrapped to the name column.
class LayerRowDelegate final : public QStyledItemDelegate {
public:
    LayerRowDelegate(const QListWidget &names, QListWidget &list,
                     std::shared_ptr<WrappedHeights> heights)
        : QStyledItemDelegate(&list), names_(names), list_(list), heights_(std::move(heights))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A name takes no more than its column's width, in which it wraps.
        if (&list_ == &names_)
            size.setWidth(std::min(size.width(), list_.viewport()->width()));
        const QListWidgetItem *name = names_.item(index.row());
        if (!name)
            return size;
        const int lines = heights_->of(names_.font(), name->text(), nameWidth());
        size.setHeight(
            std::max(size.height(), lines + size.height() - names_.fontMetrics().height()));
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (&list_ != &names_) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        names_.style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, &names_);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(
            item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int margin = textMargin(names_);
        const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
        const int lineSpacing = QFontMetrics(item.font).lineSpacing();
        int top = room.top();
        for (const QString &line : layerNameLines(item.font, text, room.width())) {
            painter->drawText(QRect(room.left(), top, room.width(), lineSpacing),
                              Qt::AlignLeft | Qt::AlignVCenter, line);
            top += lineSpacing;
        }
        painter->restore();
    }

private:
    int nameWidth() const
    {
        return std::max(1, names_.viewport()->width() - 2 * textMargin(names_));
    }

    const QListWidget &names_;
    const QListWidget &list_;
    std::shared_ptr<WrappedHeights> heights_;
};

// The room a value column needs to show each of its values whole, as its style draws them,
// beside the scroll bar of the column that shows one.
int valueColumnWidth(const QListWidget &column)
{
    const int scrollBar = column.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                              ? 0
                              : column.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                            column.verticalScrollBar());
    return column.sizeHintForColumn(0) + 2 * column.frameWidth() + scrollBar;
}

// Lays the four columns out again once the names, the values or the name column's width
// change. The columns scroll as one table: the last shows the vertical scroll bar, and a
// scroll of any column moves the others with it, so each value stays beside its layer.
class LayerRows final : public QObject {
public:
    LayerRows(QListWidget &names, const QList<QListWidget *> &values)
        : QObject(&names), columns_(values)
    {
        columns_.prepend(&names);
        const auto heights = std::make_shared<WrappedHeights>();
        for (QListWidget *column : columns_) {
            column->setItemDelegate(new LayerRowDelegate(names, *column, heights));
            column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            column->setVerticalScrollBarPolicy(column == columns_.last() ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
            // A wrapped name higher than the view is read line by line.
            column->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            connect(column->verticalScrollBar(), &QScrollBar::valueChanged, this,
                    &LayerRows::scrollAll);
            const QAbstractItemModel *model = column->model();
            connect(model, &QAbstractItemModel::rowsInserted, this, &LayerRows::layOutAgain);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &LayerRows::layOutAgain);
            connect(model, &QAbstractItemModel::dataChanged, this, &LayerRows::layOutAgain);
            connect(model, &QAbstractItemModel::modelReset, this, &LayerRows::layOutAgain);
        }
        for (QListWidget *column : values)
            column->setMinimumWidth(minimumValueWidth);
        names.setTextElideMode(Qt::ElideNone);
        names.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            layOutAgain();
        return QObject::eventFilter(watched, event);
    }

private:
    void layOutAgain()
    {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                for (QListWidget *column : columns_.sliced(1))
                    column->setMinimumWidth(std::max(minimumValueWidth, valueColumnWidth(*column)));
                for (QListWidget *column : columns_)
                    column->doItemsLayout();
                scrollAll(columns_.last()->verticalScrollBar()->value());
            },
            Qt::QueuedConnection);
    }

    void scrollAll(int position)
    {
        for (QListWidget *column : columns_)
            column->verticalScrollBar()->setValue(position);
    }

    // A value column gives way to a long layer name down to a few digits.
    static constexpr int minimumValueWidth = 40;

    QList<QListWidget *> columns_;
    bool pending_ = false;
};

} // namespace

QStringList layerNameLines(const QFont &font, const QString &name, int width)
{
    QTextLayout layout(name, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    const QFontMetrics metrics(font);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        const QString text = name.mid(line.textStart(), line.textLength()).trimmed();
        // A single word wider than the column: cut at its end, never inside it.
        lines << metrics.elidedText(text, Qt::ElideRight, std::max(1, width));
    }
    layout.endLayout();
    return lines;
}

void wrapLayerNames(QListWidget &names, const QList<QListWidget *> &values)
{
    new LayerRows(names, values);
}

} // namespace quilora
