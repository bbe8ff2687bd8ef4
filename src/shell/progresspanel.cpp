/*
 * Runs long work on the calling thread while a panel with a bar covers the form. run() blocks
 * closing and hands itself to the work as a Progress; the first step shows the panel, and each
 * step handles events either in a timed loop or through keepAlive. A scope guard restores the form
 * at the end.
 */
#include "shell/progresspanel.h"

#include "controls/theme.h"
#include "controls/widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

namespace kiv {
namespace {

QWidget *filledShape(const QColor &colour, const QRect &place, QWidget *parent)
{
    auto *shape = new QWidget(parent);
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
    shape->setGeometry(place);
    return shape;
}

} // namespace

ProgressPanel::ProgressPanel(Form &form) : QWidget(&form), m_form(form)
{
    constexpr int margin = 30;
    constexpr QRect bar(margin, 62, full, 14);

    setObjectName("pf3");
    setFixedSize(full + 2 * margin, 110);
    setCursor(Qt::WaitCursor);
    hide();

    // One pixel larger on each side than the bar, so it shows as a border around the field drawn
    // over it.
    filledShape(theme::line, bar.adjusted(-1, -1, 1, 1), this);
    filledShape(theme::field, bar, this);
    m_bar = named("s2", filledShape(theme::accent, {bar.topLeft(), QSize(0, bar.height())}, this));
    m_caption = named("l1", new QLabel("开始处理...", this));
    m_caption->setGeometry(margin, 28, full, 24);
    m_sincePainted.start();
}

void ProgressPanel::run(const std::function<void(Progress &)> &work)
{
    m_form.installEventFilter(this);
    // Also calls endShowAlone when the work made no step and the panel was never shown.
    const auto end = qScopeGuard([this] {
        m_form.removeEventFilter(this);
        m_form.endShowAlone();
    });
    work(*this);
}

bool ProgressPanel::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Close)
        return false;
    // An ignored close event keeps the window open, and returning true keeps the event from the
    // form's own handler.
    event->ignore();
    return true;
}

// The width is in pixels and is not clamped here, so callers stay between 0 and full.
void ProgressPanel::step(int width, const QString &caption, std::chrono::milliseconds pause)
{
    m_bar->resize(width, m_bar->height());
    m_caption->setText(caption);
    if (isHidden())
        m_form.showAlone(*this);

    if (pause.count() == 0)
        return keepAlive();
    // With pauses skipped the timer is 0, so the loop still runs briefly and the new caption can
    // be painted.
    QEventLoop waiting;
    QTimer::singleShot(m_pauses ? int(pause.count()) : 0, Qt::PreciseTimer, &waiting, &QEventLoop::quit);
    waiting.exec();
}

void ProgressPanel::keepAlive()
{
    constexpr int frameInMs = 40;
    // Limits the cost of frequent calls: 30 ms after the last pass it returns at once, after 41 ms
    // it handles events.
    if (!m_sincePainted.hasExpired(frameInMs))
        return;
    // Input is let through, to be lost on the panel: held back, it would reach the form afterwards.
    QCoreApplication::processEvents();
    m_sincePainted.restart();
}

} // namespace kiv
