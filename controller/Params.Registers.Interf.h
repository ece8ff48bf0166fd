#pragma once

#include "Provolt.Consts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

// Called when the user changes the new value of an option editor; the page's change rule listens.
using TNotifyChangeParameter = std::function<void()>;

// How one controller parameter is shown and converted. Parameter ID lives in holding register
// 300 + ID (value), 1200 + ID (minimum) and 2200 + ID (maximum).
struct TRegistersProperty {
    std::uint16_t ID = 0;
    QString Name;
    std::uint16_t Max = 0;
    std::uint16_t Min = 0;
    std::uint16_t Value = 0;
    bool Has_To_USe_Min_As_Disabled = false;
    bool Is_Input_Register = false;
    QStringList Input_Register_List;
    std::uint16_t List_Index_Start = 0;
    QString Unit;
    double Scale = 1.0;
    double Increment = 1.0;
    TProductCode Product = 0;
};

// A parameter the controller changed between the page's read and a send.
struct TControllerChange {
    // From 1.
    int Parameter = 0;
    // What the controller holds now.
    std::uint16_t ControllerWord = 0;
    // What the send writes: the controller's word when the parameter was not edited on the page, else
    // the edit.
    std::uint16_t SentWord = 0;
    friend bool operator==(const TControllerChange&, const TControllerChange&) = default;
};

// The face of a register editor towards the page. Editors are owned by their group frame; the page only
// borrows this pointer while the group lives.
class IRegisters {
public:
    virtual ~IRegisters() = default;
    virtual void SetValue_Old(const TRegistersProperty& RegConfig) = 0;
    virtual void SetValue_New(std::uint16_t Value) = 0;
    virtual std::uint16_t GetValue_New() = 0;
    virtual void SetOnChangeParameter(TNotifyChangeParameter OnChangeParameter) = 0;
};

// The face of a parameter group frame towards the page and the main window.
class IRegGroup {
public:
    virtual ~IRegGroup() = default;
    virtual void ResizeGroupFrame() = 0;
    virtual void CloseAll() = 0;
    virtual void SetHasPasswordProtection(bool Value) = 0;
    virtual void SetHasValidPassword(bool Value) = 0;
};

// The binding between a parameter and its editor is the editor's name alone: "Reg" + (300 + ID).
QString RegisterEditorName(int ID);
// The parameter an editor of that name is bound to; none for any other name.
std::optional<int> RegisterEditorID(const QString& Name);
