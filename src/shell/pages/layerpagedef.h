#pragma once

#include "core/layers.h"

namespace kiv {

/// All that tells one layer page from the others.
struct LayerPageDef {
    struct Limit {
        int highest; ///< the lowest is 0
        QString message;
    };
    struct Number {
        QString caption;
        QString field;
        QString hint;
        int decimals = 0;
        std::optional<Limit> limit;
    };
    struct Options {
        QString caption;
        QString field;
        QString hint;
        QStringList choices;
    };

    LayerKind kind;
    void (*writePlugin)(WorkingSet &);

    QString tabTitle;
    QString menuHint;
    QString keyCaption = "自定义关键字:";
    QString pictureHint;
    QList<Number> numbers; ///< two to a row
    std::optional<Options> options;
    /// What the default layer offers in place of the menu controls.
    std::optional<Options> defaultOptions;

    QString orderTitle;
    QString guardMessage;
    QString deleteQuestion = "确定要删除当前背景吗？";
    QString savedMessage;

    bool keyEnablesSave = false;
    bool stemEnablesSave = true;
    bool clickRebuildsOrder = true;
    bool pictureRebuildsOrder = false; ///< when it is picked or renamed
    FieldValues resetByPick;
};

LayerPageDef backgroundPage();
LayerPageDef particlePage();
LayerPageDef circlePage();

} // namespace kiv
