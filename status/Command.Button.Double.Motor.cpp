/*
 * Gives the double button the engine start and stop pictures, drawn centred, after registering the
 * picture resources so their paths resolve.
 */
#include "Command.Button.Double.Motor.h"

#include "Telvaro.Resources.h"

TfraCommandDoubleButtonMotor::TfraCommandDoubleButtonMotor(QWidget* Parent)
    : TfraCommandDoubleButton(Parent) {
    InitTelvaroResources();
    SetPictures(TPicture::FromSvg(TelvaroPictures::EngineStart),
                TPicture::FromSvg(TelvaroPictures::EngineStop), TImageWrapMode::Center);
}
