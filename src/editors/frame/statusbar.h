#pragma once

#include "controls/element.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QCheckBox;
class QLineEdit;

namespace kiv {

class HelpBox;

/// The strip below the canvas: the read-out of the element under the pointer, the lock and the help box.
class StatusBar : public QWidget
{
public:
    explicit StatusBar(QWidget *parent);

    bool isLocked() const;
    /// The element whose name and size are read out, and on which the keys act; or null.
    Element *currentElement() const { return m_hasSize ? m_element.data() : nullptr; }

    void showName(Element &element);
    /// Shows a name that is no element's.
    void showName(const QString &name);
    void showNumbers(QPoint xy, QSize size);
    void clearReadout();

    void showHint(const QString &hint);
    void clearHint();

    /// Adds a control of the form's own, before the help box.
    void addControl(QWidget *control);

private:
    QBoxLayout *m_layout;
    QLineEdit *m_x;
    QLineEdit *m_y;
    QLineEdit *m_name;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QCheckBox *m_lock;
    HelpBox *m_help;
    QPointer<Element> m_element;
    bool m_hasSize = false;
};

} // namespace kiv
