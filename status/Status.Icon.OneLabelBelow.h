#pragma once

#include "Status.Icon.Base.h"
#include "Status.Picture.h"

class QLabel;

// An engine reading: a picture with its value below.
class TfraStatusIconOneLabelBelow : public TfraStatusIconBase {
    Q_OBJECT
public:
    explicit TfraStatusIconOneLabelBelow(QWidget* Parent = nullptr);

    void Update(float Value, TDisplayType StatusType, bool Is_Enabled);
    void SetPicture(const TPicture& Picture);
    const TPicture& Picture() const { return FPicture; }
    QString Text() const;

    // Kept for whoever places the frame; the drawing takes the type from Update.
    TDisplayType DisplayType() const { return FDisplayType; }
    void SetDisplayType(TDisplayType Type) { FDisplayType = Type; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QRectF PictureRect() const;
    void FitLabelFont();

    QLabel* lblStatusValue = nullptr;
    TPicture FPicture;
    TDisplayType FDisplayType = Battery;
};
