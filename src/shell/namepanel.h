#pragma once

#include "controls/widgets.h"

class QLineEdit;

namespace kiv {

/// A panel that lies over its form and asks for the name of a design.
class NamePanel : public Card
{
public:
    using Accepted = std::function<void(const QString &name)>;

    /// The button `command` passes the name, without its outer blanks, to `accepted`. A blank one is refused.
    NamePanel(const QString &title, const QString &command, Accepted accepted, QWidget *form);

    /// Shows the panel in the middle of its form, with the name that it last held.
    void open();
    void clearName();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *m_name;
    QPushButton *m_accept;
};

} // namespace kiv
