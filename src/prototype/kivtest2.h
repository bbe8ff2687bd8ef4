#pragma once

#include "controls/form.h"

class QLineEdit;

namespace kiv {

/// The prototype of a form on which kinds of components are defined. Nothing that it shows is stored.
class kivtest2 : public Form
{
    Q_OBJECT

public:
    explicit kivtest2(WorkingSet &workingSet);

private:
    QWidget *imagePage();
    QWidget *definitionPage(const QString &recordMode);
    void create();

    QLineEdit *m_name = nullptr;
};

} // namespace kiv
