#pragma once

#include "controls/form.h"
#include "core/progress.h"

#include <QElapsedTimer>

class QLabel;

namespace kiv {

/// The panel that takes a form over during long file work. Meanwhile the window keeps painting, has nothing
/// to press and cannot be closed.
class ProgressPanel : public QWidget, private Progress
{
public:
    explicit ProgressPanel(Form &form);

    /// The panel shows from the first step of `work` until it returns or throws.
    void run(const std::function<void(Progress &)> &work);
    /// The pauses only give a person the time to read.
    void skipPauses() { m_pauses = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int width, const QString &caption, std::chrono::milliseconds pause) override;
    void keepAlive() override;

    Form &m_form;
    QWidget *m_bar;
    QLabel *m_caption;
    QElapsedTimer m_sincePainted;
    bool m_pauses = true;
};

} // namespace kiv
