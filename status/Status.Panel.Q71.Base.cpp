/*
 * Builds one scrollable status panel for every Q71 model, varied only by the descriptor a subclass
 * passes in. The constructor lays out a wordmark strip, then the diagram between two shrinkable
 * side spacers, then a row with the engine icons beside the fault list and its two buttons, and
 * hands the whole content to the scroller. InitPanel hides that content and wires the commands.
 * The first Update shows the content again after the overview has hidden the columns the
 * controller's answers will not feed. Each Update then refreshes the diagram, the icons and the
 * list, in that order.
 */
#include "Status.Panel.Q71.Base.h"

#include "Status.Screen.h"

#include "Command.Button.h"
#include "Status.Colors.h"
#include "Status.FaultList.h"
#include "Status.Icon.OneLabelBelow.h"
#include "Status.Panel.Icons.h"
#include "Status.Panel.SystemOverview.h"
#include "Status.Panels.h"
#include "Status.PictureBox.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int LogoStripHeight = 33;
constexpr int SideWidth = 137;
// UpdateIcons treats a fuel reading of 16383 or more as no level to show: 16382 enables the fuel
// icon, 16383 does not.
constexpr float FuelValidBelow = 16383;

// Makes an empty named child of Parent; each caller gives it its own layout and contents.
QWidget* Strip(const char* Name, QWidget* Parent) {
    auto* strip = new QWidget(Parent);
    strip->setObjectName(QString::fromLatin1(Name));
    return strip;
}

} // namespace

TfraStatusPanelQ71Base::TfraStatusPanelQ71Base(const TStatusPanelDescriptor& Descriptor, QWidget* parent)
    : QFrame(parent), FDescriptor(Descriptor) {
    setObjectName(QStringLiteral("fraStatusPanel"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(StatusColors::PanelBackgroundArgb));
    setPalette(palette);

    // The scroller exists before the content is built, but it only receives ScaledLayout1 once the
    // whole tree is laid out, at the end of the constructor.
    FScroller = AddScreenScroller(this, QStringLiteral("scrlPanel"));

    ScaledLayout1 = new QWidget;
    ScaledLayout1->setObjectName(QStringLiteral("ScaledLayout1"));
    auto* content = new QVBoxLayout(ScaledLayout1);
    content->setContentsMargins(8, 2, 8, 8);
    content->setSpacing(4);

    QWidget* top = Strip("lyt00MostTop", ScaledLayout1);
    top->setFixedHeight(LogoStripHeight);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    Image1 = new TfraPictureBox(top);
    Image1->setObjectName(QStringLiteral("Image1"));
    // An empty picture path leaves the box blank and without an accessible name, while the
    // fixed-height strip still keeps the diagram at the same place.
    const QString logo = ModelLogoPicture(Descriptor.Logo);
    if (!logo.isEmpty()) {
        Image1->SetPicture(TPicture::FromSvg(logo), TImageWrapMode::Fit);
        Image1->setAccessibleName(ModelLogoName(Descriptor.Logo));
    }
    topLayout->addWidget(Image1);
    content->addWidget(top);

    QWidget* middle = Strip("lyt01Top", ScaledLayout1);
    auto* middleLayout = new QHBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(0);
    // Room on either side of the diagram, as designed, given up first when the tab is narrow.
    middleLayout->addSpacerItem(new QSpacerItem(SideWidth, 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
    fraStatusSystemOverview1 = new TfraStatusSystemOverview(middle);
    // Stretch 1 gives the diagram all spare width once the side spacers have reached their 137 px;
    // the middle row also takes all spare height in the content.
    middleLayout->addWidget(fraStatusSystemOverview1, 1);
    middleLayout->addSpacerItem(new QSpacerItem(SideWidth, 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
    content->addWidget(middle, 1);

    QWidget* client = Strip("lyt03Client", ScaledLayout1);
    auto* clientLayout = new QHBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(8);
    Layout1 = Strip("Layout1", client);
    auto* iconsLayout = new QHBoxLayout(Layout1);
    iconsLayout->setContentsMargins(0, 0, 0, 0);
    fraStatusPanelIcons1 = new TfraStatusPanelIcons(Layout1);
    fraStatusPanelIcons1->setObjectName(QStringLiteral("fraStatusPanelIcons1"));
    // The panels never show the oil pressure in this row.
    fraStatusPanelIcons1->fraStatusOil_Pressure()->hide();
    iconsLayout->addWidget(fraStatusPanelIcons1, 0, Qt::AlignHCenter | Qt::AlignTop);
    // A fixed 508 px keeps the icons from being squeezed by the list; the list column gets the
    // rest of the row.
    Layout1->setFixedWidth(IconsWidthBesideList);
    clientLayout->addWidget(Layout1, 1);

    Layout2 = Strip("Layout2", client);
    auto* listLayout = new QVBoxLayout(Layout2);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(4);
    lstbx_faults_warnings = new TfraFaultList(Layout2);
    lstbx_faults_warnings->setFixedHeight(ListHeight);
    QSizePolicy listPolicy = lstbx_faults_warnings->sizePolicy();
    // Without this, hiding the list in ShowList would hand its 121 px back to the layout.
    listPolicy.setRetainSizeWhenHidden(true);
    lstbx_faults_warnings->setSizePolicy(listPolicy);
    listLayout->addWidget(lstbx_faults_warnings);
    QWidget* buttons = Strip("Layout3", Layout2);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(6);
    fraCommandButton1 = new TfraCommandButton(buttons);
    fraCommandButton1->setObjectName(QStringLiteral("fraCommandButton1"));
    fraCommandButton2 = new TfraCommandButton(buttons);
    fraCommandButton2->setObjectName(QStringLiteral("fraCommandButton2"));
    for (TfraCommandButton* button : {fraCommandButton1, fraCommandButton2}) {
        button->setFixedSize(ListButtonSide, ListButtonSide);
        buttonsLayout->addWidget(button);
    }
    // The stretch keeps both 70 px square buttons at the left; the trailing stretch of listLayout
    // keeps list and buttons at the top of Layout2.
    buttonsLayout->addStretch(1);
    buttons->setFixedHeight(ListButtonSide);
    listLayout->addWidget(buttons);
    listLayout->addStretch(1);
    clientLayout->addWidget(Layout2, 1);
    content->addWidget(client);

    // QScrollArea::setWidget reparents ScaledLayout1 to the scroll area, which then owns and
    // deletes it.
    FScroller->setWidget(ScaledLayout1);
    // FListShown starts at -1, so this first call always passes the guard: the list starts hidden
    // and FListShown becomes 0.
    ShowList(false);
}

// The descriptor's design size, so the shell sizes the panel for it; a smaller area is handled by
// the scroller.
QSize TfraStatusPanelQ71Base::sizeHint() const {
    return {FDescriptor.DesignWidth, FDescriptor.DesignHeight};
}

// Hides the content until FirstUpdate shows it. OnCommand is copied into the two buttons before it
// is moved into the overview; moving it first would leave both buttons with a moved-from callback.
void TfraStatusPanelQ71Base::InitPanel(TNotifyCommand OnCommand) {
    ScaledLayout1->hide();
    fraCommandButton1->Init(QStringLiteral("Limpar Falhas"), DC_CLEAR_FAULTS, OnCommand);
    fraCommandButton2->Init(QStringLiteral("Tirar aviso sonoro"), DC_SILENCE_HORN, OnCommand);
    fraStatusSystemOverview1->Init(FDescriptor.OverviewCode, std::move(OnCommand));
}

void TfraStatusPanelQ71Base::Update(const std::vector<std::uint16_t>& Values,
                                    const TControllerRegisters& Registers, const TController_Version& Version,
                                    const IInstallationProperties& Installation) {
    // FirstUpdate must run before UpdateDiagram. Set_Sources hides the columns no answer feeds,
    // and ApplyFeeds skips hidden columns, so those columns are never filled.
    if (!FUpdated)
        FirstUpdate(Registers, Version);
    UpdateDiagram(Values, Registers, Version.IsExtendedIdentification());
    UpdateIcons(Registers, Installation);
    UpdateListAndButtons(Registers);
}

void TfraStatusPanelQ71Base::FirstUpdate(const TControllerRegisters& Registers,
                                         const TController_Version& Version) {
    FUpdated = true;
    fraStatusSystemOverview1->Set_Sources(Registers.Get_Product_Code(), Version.IsExtendedIdentification());
    ScaledLayout1->show();
}

void TfraStatusPanelQ71Base::UpdateDiagram(const std::vector<std::uint16_t>& Values,
                                           const TControllerRegisters& Registers, bool Extended) {
    TfraStatusSystemOverview& overview = *fraStatusSystemOverview1;
    // DiagramFeedFor picks a layout from the product code, the identification and the number of
    // words answered. The layout says whether Values is the status block (None, read through the
    // status record) or a model's own block, which is parsed by its register class.
    switch (DiagramFeedFor(Registers.Get_Product_Code(), Extended, Values.size())) {
    case TModelBlockLayout::Orvane_2_00:
        overview.Update_Q71_Orvane(TQ71Jaxe_Quor_Registers::Create(Values), Registers);
        break;
    case TModelBlockLayout::Q71Vanta:
        overview.Update_Q71Vanta(TQ71Vanta_Registers::Create(Values), Registers);
        break;
    case TModelBlockLayout::Q71Jaxe:
        overview.Update_Q71Jaxe(TQ71Jaxe_Registers::Create(Values), Registers);
        break;
    case TModelBlockLayout::None:
        overview.Update(Registers);
        break;
    }
}

void TfraStatusPanelQ71Base::UpdateIcons(const TControllerRegisters& Registers,
                                         const IInstallationProperties& Installation) {
    TStatusPanelValues values;
    // A register the block does not hold reads as 0.
    values.Fuel = Registers.Get_Fuel_Level().value_or(0);
    values.Water_Temp = Registers.Get_Water_Temperature().value_or(0);
    values.Oil_Pressure = Registers.Get_Oil_Pressure().value_or(0);
    values.Battery = Registers.Get_Battery().value_or(0);
    values.Motor_rpm = Registers.Get_Engine_Speed().value_or(0);
    values.Product_ID = Registers.Get_Product_Code();
    values.Is_Water_Enabled = Installation.Is_Temperature_Enabled();
    values.Is_Oil_Enabled = Installation.Is_Oil_Enabled();
    // Configuration bit 0 tells whether the set has fuel at all; whether the reading is usable is
    // judged separately from the reading itself below.
    values.Has_Fuel = Registers.Get_Config_Bit(0);
    // A missing fuel register reads 0, which counts as enabled because 0 < 16383.
    values.Is_Fuel_Enabled = values.Fuel < FuelValidBelow;
    fraStatusPanelIcons1->Update(values);
}

// Both buttons stay hidden without LED_FAULT. With it, the clear-faults button shows only in
// manual mode and the silence-horn button only outside manual mode. The list shows for a fault or
// a warning.
void TfraStatusPanelQ71Base::UpdateListAndButtons(const TControllerRegisters& Registers) {
    const TControllerLeds leds = Registers.LEDs_Status();
    const bool fault = leds.Get_Led_State(LED_FAULT);
    const bool manual = leds.Get_Led_State(LED_MANUAL);
    fraCommandButton1->Update(fault);
    fraCommandButton1->setVisible(manual && fault);
    fraCommandButton2->setVisible(!manual && fault);
    const bool listed = fault || leds.Get_Led_State(LED_WARNING);
    // While hidden, the list keeps its last items; they are replaced on the next update that lists
    // again.
    ShowList(listed);
    // An empty list stays in view while a bit says there is something to list.
    if (listed)
        lstbx_faults_warnings->SetItems(BuildFaultList(Registers));
}

// The list's room stays reserved while there is nothing to list: a warning that comes or goes would
// otherwise shrink the diagram and move the buttons under the operator's pointer.
void TfraStatusPanelQ71Base::ShowList(bool Show) {
    // FListShown holds -1, 0 or 1, so a repeated state costs no setVisible call, while the unknown
    // state never matches.
    if (static_cast<int>(Show) == FListShown)
        return;
    FListShown = Show ? 1 : 0;
    lstbx_faults_warnings->setVisible(Show);
}

// The overview keeps Type and ProductCode and re-sets how many values the supervised columns show.
void TfraStatusPanelQ71Base::Set_Mains_Supervision_Type(TMainsSupervisionType Type,
                                                        TProductCode ProductCode) {
    fraStatusSystemOverview1->Set_Mains_Supervision_Type(Type, ProductCode);
}
