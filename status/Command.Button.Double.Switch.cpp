/*
 * Gives the double button the breaker close and open pictures. SetPictures splits Fit into a left
 * and a right fit for the two keys.
 */
#include "Command.Button.Double.Switch.h"

#include "Telvaro.Resources.h"

TfraCommandDoubleButtonSwitch::TfraCommandDoubleButtonSwitch(QWidget* Parent)
    : TfraCommandDoubleButton(Parent) {
    InitTelvaroResources();
    SetPictures(TPicture::FromSvg(TelvaroPictures::BreakerClose),
                TPicture::FromSvg(TelvaroPictures::BreakerOpen), TImageWrapMode::Fit);
}
