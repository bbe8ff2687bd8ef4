#pragma once

#include "controls/boxes.h"

#include <QFrame>

namespace kiv::status {

/// A patch of colour. A click asks for another.
class ColourBox : public QFrame, public BoundBox
{
public:
    explicit ColourBox(Binding binding);

protected:
    void present(const QVariant &value) override;
};

/// A spinner from 0 to 100.
class OpacityBox : public SpinBox, public BoundBox
{
public:
    explicit OpacityBox(Binding binding);

protected:
    void present(const QVariant &value) override;
};

} // namespace kiv::status
