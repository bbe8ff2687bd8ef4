#pragma once

#include <QPlainTextEdit>

namespace kiv {

/// The box in which a form explains the control under the pointer.
class HelpBox : public QPlainTextEdit
{
public:
    explicit HelpBox(QWidget *parent = nullptr);

    void showHint(const QString &hint);
    /// Shows `hint` whenever the pointer is over `control`. It stays until another replaces it.
    void explain(QWidget *control, const QString &hint);
};

/// Disables a box that only displays, and keeps its text as readable as any other.
void makeDisplayOnly(QWidget *box);

} // namespace kiv
