/*
 * Declares the mains group frame and its static check for a product's table row.
 */
#pragma once

#include "Frame.Params.Group.Base.h"

// Mains limits and times.
class TfraGroupMains : public TfraGroupBase {
    Q_OBJECT
public:
    TfraGroupMains(QWidget* Owner, TProductCode Product_ID);
    static bool HasLayoutFor(TProductCode Product_ID);
};
