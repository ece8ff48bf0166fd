/*
 * Builds the gauge status pages: the generator and mains measure pages, and the page of auxiliary
 * inputs and outputs. GaugePagesLayout starts both measure pages from one design and, according to
 * the measures kind and the phase count, sets how many values each column shows, where 0 hides the
 * column. ApplyLayout shows that on a page, and a queued FitReadings then gives every visible
 * reading one shared font size and every caption another. The in/out page lays out numbered rows;
 * Update writes the installation's texts and lights lamps from the register bits, using
 * IsAuxInputActive for inputs.
 */
#include "Status.Gauges.Pages.h"

#include "Frame.Genset.Led.h"
#include "Status.Colors.h"
#include "Status.FitLabel.h"
#include "Status.Measure.Display.h"
#include "Status.Measure.ThreeValues.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

using Col = TGaugeColumn;

// Columns are stored and specified in TGaugeColumn order. The constructor casts the loop index
// back to the enum, so the spec arrays and Design must follow that order.
constexpr std::size_t IndexOf(TGaugeColumn Column) {
    return static_cast<std::size_t>(Column);
}

const QString TotalText = QStringLiteral("Total");
const QString ApparentText = QStringLiteral("Pot. Aparente");

// Every column with three values: frequency shows one, the total four.
TGaugePageLayout Design() {
    // Values per column in enum order: frequency 1, seven columns of 3, total 4.
    return {{1, 3, 3, 3, 3, 3, 3, 3, 4}, TotalText};
}

// Object names for the cell and the values widget, the caption text (UTF-8), and the measure type
// whose widest reading sizes the column.
struct TColumnSpec {
    const char* Layout;
    const char* Caption;
    const char* Values;
    TMeasureType Type;
};

// The total column's type matters little: WidestText replaces it with the widest of the four power
// readings.
constexpr std::array<TColumnSpec, GaugeColumnCount> GeneratorColumns{{
    {"lytGensetFreq", "Frequência", "statusGensetFreq", Frequency},
    {"lytGensetLineLine", "Gerador F-F", "statusGensetLineLine", Genset_Line_Line},
    {"lytGensetLineNeutral", "Gerador F-N", "statusGensetLineNeutral", Genset_Line_Neutral},
    {"lytLoad", "Carga", "statusLoad", Load_Line_Neutral},
    {"lytPowerActive", "Pot. Ativa", "statusPowerActive", Power_True},
    {"lytPowerReactive", "Pot. Reativa", "statusPowerReactive", Power_Reactive},
    {"lytPowerApparent", "Pot. Aparente", "statusPowerApparent", Power_Apparent},
    {"lytPowerFactor", "Fator Potência", "statusPowerFactor", Power_Factor},
    {"lytTotal", "Total", "StatusPowerTotal", Power_True},
}};

constexpr std::array<TColumnSpec, GaugeColumnCount> MainsColumns{{
    {"lytMainsFreq", "Frequência", "MainsStatusFreq", Frequency},
    {"lytMainsLineLine", "Rede F-F", "MainsStatusLineLine", Mains_Line_Line},
    {"lytMainsLineNeutral", "Rede F-N", "MainsStatusLineNeutral", Mains_Line_Neutral},
    {"lytMainsLoad", "Carga", "MainsStatusLoad", Load_Line_Neutral},
    {"lytMainsPowerActive", "Pot. Ativa", "MainsStatusPowerActive", Power_True},
    {"lytMainsPowerReactive", "Pot. Reativa", "MainsStatusPowerReactive", Power_Reactive},
    {"lytMainsPowerApparent", "Pot. Aparente", "MainsStatusPowerApparent", Power_Apparent},
    {"lytMainsPowerFactor", "Fator Potência", "MainsStatusPowerFactor", Power_Factor},
    {"lytMainsPowerTotal", "Total", "MainsStatusPowerTotal", Power_True},
}};

// Pixel sizes for the page: a column is never narrower than 44 px, and the in/out columns use
// fixed widths so their rows line up under the header.
constexpr int NarrowestColumn = 44;
constexpr int ColumnHeight = 150;
constexpr int CaptionPixelSize = 12;
constexpr int CaptionHeight = 32;
constexpr int RowHeight = 40;
constexpr int IoPixelSize = 14;
constexpr int NumberWidth = 62;
constexpr int StatusWidth = 48;
constexpr int LogicWidth = 118;

// Sets the label's font to the given pixel size and weight and makes its text white.
void PaintWhite(QLabel* Label, int PixelSize, bool Bold) {
    QFont font = Label->font();
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    Label->setFont(font);
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(StatusColors::TextArgb));
    Label->setPalette(palette);
}

// The total column shows the three powers and the power factor.
QString WidestText(TGaugeColumn Column, TMeasureType Type) {
    // The longest text is chosen by character count, not by drawn width.
    if (Column != Col::Total)
        return WidestMeasureText(Type);
    QString widest;
    for (TMeasureType type : {Power_True, Power_Reactive, Power_Apparent, Power_Factor})
        if (WidestMeasureText(type).size() > widest.size())
            widest = WidestMeasureText(type);
    return widest;
}

// Values 1 and 4 pick their own arrangement and anything else shows three. Columns set to 0 are
// hidden by ApplyLayout and never reach this switch.
void Show(TfraStatusMeasureThreeValues* Column, std::uint8_t Values) {
    switch (Values) {
    case 1:
        Column->ShowOne();
        break;
    case 4:
        Column->ShowFour();
        break;
    default:
        Column->ShowThree();
        break;
    }
}

} // namespace

TGaugePagesLayout GaugePagesLayout(TGaugeMeasures Measures, bool ThreePhase) {
    // Both pages start from the full design, and each case below takes away what the installation
    // does not measure.
    TGaugePagesLayout layout{Design(), Design()};
    auto& generator = layout.Generator.Values;
    auto& mains = layout.Mains.Values;
    const auto both = [&](Col column, std::uint8_t values) {
        generator[IndexOf(column)] = values;
        mains[IndexOf(column)] = values;
    };
    // Hides the four power columns; the total column is handled separately in each case.
    const auto withoutPowers = [](auto& values) {
        for (Col column : {Col::PowerActive, Col::PowerReactive, Col::PowerApparent, Col::PowerFactor})
            values[IndexOf(column)] = 0;
    };
    const std::uint8_t phases = ThreePhase ? 3 : 1;
    switch (Measures) {
    // The design as it stands: every column shown.
    case TGaugeMeasures::AsLaidOut:
        break;
    case TGaugeMeasures::ApparentTotal:
        // The total column holds the apparent power alone; phase voltages and the total come with the
        // third phase.
        withoutPowers(generator);
        withoutPowers(mains);
        layout.Generator.TotalCaption = ApparentText;
        layout.Mains.TotalCaption = ApparentText;
        both(Col::LineNeutral, ThreePhase ? 3 : 0);
        both(Col::Total, ThreePhase ? 1 : 0);
        both(Col::LineLine, phases);
        both(Col::Load, phases);
        break;
    // With three phases the powers keep 3 values and the total 4; with one phase the powers and
    // total are all hidden.
    case TGaugeMeasures::Complete:
        both(Col::LineNeutral, ThreePhase ? 3 : 0);
        both(Col::LineLine, phases);
        both(Col::Load, phases);
        if (!ThreePhase) {
            withoutPowers(generator);
            withoutPowers(mains);
            both(Col::Total, 0);
        }
        break;
    // The generator page shows frequency, line-line and load with one value each. The mains page
    // hides frequency and shows line-line per phase and load with one value.
    case TGaugeMeasures::LoadOnly:
        withoutPowers(generator);
        withoutPowers(mains);
        both(Col::LineNeutral, 0);
        both(Col::Total, 0);
        both(Col::Load, 1);
        generator[IndexOf(Col::LineLine)] = 1;
        mains[IndexOf(Col::Freq)] = 0;
        mains[IndexOf(Col::LineLine)] = phases;
        break;
    // Only the mains page changes: its powers are hidden and its load shows one value, while its
    // total keeps four.
    case TGaugeMeasures::MainsMeasured:
        withoutPowers(mains);
        mains[IndexOf(Col::Load)] = 1;
        break;
    }
    return layout;
}

std::optional<bool> IsAuxInputActive(const TControllerRegisters& Registers,
                                     const IInstallationProperties& Installation, int Index) {
    // No answer, and so no lamp change, when Get_Inputs_Outputs is false or the index lies outside
    // 0 to 15.
    if (!Registers.Get_Inputs_Outputs() || Index < 0 || Index > 15)
        return std::nullopt;
    const bool bit = Registers.Get_Register55_Bit(Index);
    const bool logic = Installation.Aux_Input_Logic(Index);
    // BitEqualsLogic reads an input as active when its bit equals its configured logic.
    // BitDiffersLogic, and any other rule, falls through to active when they differ.
    switch (ModelOf(Registers.Get_Product_Code()).Gauge.InputRule) {
    case TAuxInputRule::BitEqualsLogic:
        return bit == logic;
    case TAuxInputRule::BitDiffersLogic:
        break;
    }
    return bit != logic;
}

// ---------------------------------------------------------------------------------------------------------

TfraGaugeMeasurePage::TfraGaugeMeasurePage(TSide Side, QWidget* Parent) : QWidget(Parent) {
    // The two sides differ only in object names and captions, taken from their spec tables.
    const auto& specs = Side == Generator ? GeneratorColumns : MainsColumns;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    // Spare height is split 3 above the columns to 2 below them, so the grid sits a little below
    // the middle.
    outer->addStretch(3);
    auto* grid = new QWidget(this);
    grid->setObjectName(Side == Generator ? QStringLiteral("GridLayout3") : QStringLiteral("GridLayout1"));
    auto* row = new QHBoxLayout(grid);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const TColumnSpec& spec = specs[i];
        auto* cell = new QWidget(grid);
        cell->setObjectName(QString::fromLatin1(spec.Layout));
        // A column asks for the room of the widest reading it can show; where the page has less, the
        // columns share it and their readings and captions are drawn smaller, never cut.
        cell->setMinimumSize(NarrowestColumn, ColumnHeight);
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(2, 0, 2, 0);
        cellLayout->setSpacing(0);
        auto* caption = new TfraFitLabel(QString::fromUtf8(spec.Caption), cell);
        // Two lines for the longer captions ("Fator Potência"), bottom-aligned over their values.
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        caption->setWordWrap(true);
        caption->setFixedHeight(CaptionHeight);
        // Ignored horizontally, so a long caption never widens its column; the caption is drawn
        // smaller instead.
        caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        PaintWhite(caption, CaptionPixelSize, true);
        auto* values = new TfraStatusMeasureThreeValues(cell);
        values->setObjectName(QString::fromLatin1(spec.Values));
        values->setAccessibleName(QString::fromUtf8(spec.Caption));
        const QString widest = WidestText(static_cast<TGaugeColumn>(i), spec.Type);
        // The column is sized for its widest possible reading, so its width does not change as
        // readings change.
        values->SetWidestText(widest);
        // Each display's resizes reach eventFilter, which queues a refit.
        for (int display = 1; display <= 4; ++display)
            values->Display(display)->installEventFilter(this);
        cellLayout->addWidget(caption);
        // The values take all the height the fixed-height caption leaves.
        cellLayout->addWidget(values, 1);
        row->addWidget(cell);
        FColumns[i] = {cell, values, caption, widest};
        if (static_cast<TGaugeColumn>(i) == Col::Total) {
            // Only the total column's caption is kept in FTotalCaption, which ApplyLayout
            // retitles.
            caption->setObjectName(Side == Generator ? QStringLiteral("Label12") : QStringLiteral("Label19"));
            FTotalCaption = caption;
        } else {
            caption->setObjectName(QString::fromLatin1(spec.Layout) + QStringLiteral("Caption"));
        }
    }
    // Stretches on both sides centre the grid horizontally.
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(grid);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(2);
    // Runs after every column exists, since Reset walks all of them.
    Reset();
}

TfraStatusMeasureThreeValues* TfraGaugeMeasurePage::Column(TGaugeColumn Which) const {
    return FColumns[IndexOf(Which)].Values;
}

QWidget* TfraGaugeMeasurePage::ColumnLayout(TGaugeColumn Which) const {
    return FColumns[IndexOf(Which)].Layout;
}

bool TfraGaugeMeasurePage::IsShown(TGaugeColumn Which) const {
    // isHidden reflects only the column's own hide, so a column reads as shown even while the page
    // itself is off screen.
    return !ColumnLayout(Which)->isHidden();
}

void TfraGaugeMeasurePage::Reset() {
    // Clearing FShown keeps ApplyLayout from skipping the design when it was already the layout
    // last shown.
    FShown.reset();
    ApplyLayout(Design());
    for (const TColumnParts& column : FColumns)
        for (int display = 1; display <= 4; ++display)
            column.Values->Display(display)->SetValue(QStringLiteral("---"));
}

void TfraGaugeMeasurePage::ApplyLayout(const TGaugePageLayout& Layout) {
    // An equal layout changes nothing, so polling can call this every time at no cost.
    if (FShown == Layout)
        return;
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        const std::uint8_t values = Layout.Values[i];
        // A count of 0 hides the whole cell, caption included.
        FColumns[i].Layout->setVisible(values != 0);
        if (values != 0)
            Show(FColumns[i].Values, values);
    }
    FTotalCaption->setText(Layout.TotalCaption);
    FShown = Layout;
    // Which columns and displays are visible may have changed, so the shared sizes are found
    // again.
    FitReadingsLater();
}

bool TfraGaugeMeasurePage::eventFilter(QObject* Watched, QEvent* Event) {
    // Only resizes queue a refit; every event still goes on to the base handler.
    if (Event->type() == QEvent::Resize)
        FitReadingsLater();
    return QWidget::eventFilter(Watched, Event);
}

// A resize of the page reaches each display in turn; the size is found once, after the last of them.
void TfraGaugeMeasurePage::FitReadingsLater() {
    // At most one refit is queued at a time; FitReadings clears the flag as it starts.
    if (FFitPending)
        return;
    FFitPending = true;
    // Queued, so it runs after the layouts have finished resizing every display.
    QMetaObject::invokeMethod(this, &TfraGaugeMeasurePage::FitReadings, Qt::QueuedConnection);
}

void TfraGaugeMeasurePage::FitReadings() {
    FFitPending = false;
    std::vector<TFitText> widest;
    std::vector<TFitText> captions;
    for (const TColumnParts& column : FColumns) {
        // Hidden columns put no limit on the sizes.
        if (column.Layout->isHidden())
            continue;
        captions.push_back({column.Caption->text(), column.Caption->contentsRect().size()});
        for (int display = 1; display <= 4; ++display) {
            const TfraMeasureDisplay* shown = column.Values->Display(display);
            if (!shown->isHidden())
                widest.push_back({column.Widest, shown->ValueRoom()});
        }
    }
    // With nothing visible the previous sizes are kept.
    if (widest.empty())
        return;
    // The search starts from the first display's label font at ValuePixelSize, so every display is
    // taken to share that font family.
    const TfraMeasureDisplay* first = FColumns.front().Values->Display(1);
    QFont font = first->ValueLabel()->font();
    font.setPixelSize(TfraMeasureDisplay::ValuePixelSize);
    const int size =
        SharedFittingPixelSize(font, widest, static_cast<int>(first->ValueLabel()->alignment()),
                               TfraMeasureDisplay::ValuePixelSize, TfraFitLabel::SmallestPixelSize);
    QLabel* firstCaption = FColumns.front().Caption;
    QFont captionFont = firstCaption->font();
    captionFont.setPixelSize(CaptionPixelSize);
    // Captions wrap, so word wrap is added to the flags; the search starts at the caption size of
    // 12.
    const int captionSize = SharedFittingPixelSize(
        captionFont, captions, static_cast<int>(firstCaption->alignment()) | Qt::TextWordWrap,
        CaptionPixelSize, TfraFitLabel::SmallestPixelSize);
    for (const TColumnParts& column : FColumns) {
        // Hidden displays get the size as well, so one shown later matches the rest.
        for (int display = 1; display <= 4; ++display)
            column.Values->Display(display)->SetValuePixelSize(size);
        // The font is set only when the size has changed.
        if (column.Caption->font().pixelSize() != captionSize) {
            QFont sized = column.Caption->font();
            sized.setPixelSize(captionSize);
            column.Caption->setFont(sized);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// The description every row shows after Reset, until Update writes the installation's function
// names.
const QString DesignDescription = QStringLiteral("Pressostato");

QString Number(int Index) {
    // One-based and padded to two digits: index 0 gives "01", index 9 gives "10".
    return QStringLiteral("%1").arg(Index + 1, 2, 10, QLatin1Char('0'));
}

QLabel* IoLabel(const QString& Text, QWidget* Parent, bool Bold = false) {
    auto* label = new TfraFitLabel(Text, Parent);
    PaintWhite(label, IoPixelSize, Bold);
    return label;
}

// The white line between the inputs and the outputs.
class TSeparator : public QWidget {
public:
    // A fixed 9 px wide, with the 1 px line drawn down the middle at 4.5.
    explicit TSeparator(QWidget* Parent) : QWidget(Parent) { setFixedWidth(9); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor::fromRgba(StatusColors::TextArgb), 1));
        painter.drawLine(QPointF(4.5, 0), QPointF(4.5, height()));
    }
};

} // namespace

TfraGaugeInOutPage::TfraGaugeInOutPage(QWidget* Parent) : QWidget(Parent) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(12);

    // One row: number, description, lamp and (inputs only) logic, in columns of fixed widths so that the
    // rows line up under their header.
    const auto row = [](QWidget* Side, const QString& Name, const QStringList& Texts, bool Header) {
        auto* box = new QWidget(Side);
        box->setObjectName(Name);
        box->setFixedHeight(RowHeight);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        TRow parts;
        parts.Row = box;
        for (int c = 0; c < Texts.size(); ++c) {
            if (c == 2 && !Header) {
                auto* holder = new QWidget(box);
                holder->setFixedWidth(StatusWidth);
                auto* centre = new QHBoxLayout(holder);
                centre->setContentsMargins(0, 0, 0, 0);
                parts.Lamp = new TfraLedZelk(holder);
                // The lamp is 16 px square, centred in a holder as wide as the status header.
                parts.Lamp->setFixedSize(16, 16);
                centre->addWidget(parts.Lamp, 0, Qt::AlignCenter);
                layout->addWidget(holder);
                continue;
            }
            QLabel* label = IoLabel(Texts[c], box, Header);
            if (c == 0) {
                label->setFixedWidth(NumberWidth);
            } else if (c == 2) {
                label->setFixedWidth(StatusWidth);
                label->setAlignment(Qt::AlignCenter);
            } else if (c == 3) {
                label->setFixedWidth(LogicWidth);
            }
            // Only the description column stretches.
            layout->addWidget(label, c == 1 ? 1 : 0);
            if (c == 1) {
                // The description takes the room the fixed columns leave, however narrow the page: long
                // function names take a second line, and are drawn smaller where two are not enough.
                label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            }
            // Only data rows wrap and record their description.
            if (c == 1 && !Header) {
                label->setWordWrap(true);
                parts.Description = label;
            } else if (c == 3) {
                parts.Logic = label;
            }
        }
        return parts;
    };
    const auto side = [this](const char* Name) {
        auto* box = new QWidget(this);
        box->setObjectName(QString::fromLatin1(Name));
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return box;
    };

    QWidget* inputs = side("gridlytIn");
    QWidget* outputs = side("gridlytOut");
    // Header rows are added first, so the numbered rows follow under them.
    inputs->layout()->addWidget(row(inputs, QStringLiteral("lyt00InTitle"),
                                    {QStringLiteral("Entrada"), QStringLiteral("Descrição"),
                                     QStringLiteral("Status"), QStringLiteral("Lógica")},
                                    true)
                                    .Row);
    outputs->layout()->addWidget(
        row(outputs, QStringLiteral("lyt00Title"),
            {QStringLiteral("Saída"), QStringLiteral("Descrição"), QStringLiteral("Status")}, true)
            .Row);
    for (int i = 0; i < RowCount; ++i) {
        TRow& in = FInputs[static_cast<std::size_t>(i)];
        in = row(inputs, QStringLiteral("lyt%1In").arg(Number(i)),
                 {Number(i), DesignDescription, QString(), QString()}, false);
        in.Description->setObjectName(QStringLiteral("lblInDescription%1").arg(Number(i)));
        in.Lamp->setObjectName(QStringLiteral("LedIn%1").arg(Number(i)));
        in.Logic->setObjectName(QStringLiteral("lblInLogic%1").arg(Number(i)));
        inputs->layout()->addWidget(in.Row);

        TRow& out = FOutputs[static_cast<std::size_t>(i)];
        out = row(outputs, QStringLiteral("lyt%1Out").arg(Number(i)),
                  {Number(i), DesignDescription, QString()}, false);
        out.Description->setObjectName(QStringLiteral("lblOutDescription%1").arg(Number(i)));
        out.Lamp->setObjectName(QStringLiteral("LedOut%1").arg(Number(i)));
        outputs->layout()->addWidget(out.Row);
    }
    // A trailing stretch keeps the rows packed at the top.
    static_cast<QVBoxLayout*>(inputs->layout())->addStretch(1);
    static_cast<QVBoxLayout*>(outputs->layout())->addStretch(1);

    // The inputs side gets 8 parts of the width to the outputs' 5, leaving room for its logic
    // column.
    outer->addWidget(inputs, 8);
    outer->addWidget(new TSeparator(this));
    outer->addWidget(outputs, 5);
    Reset();
}

void TfraGaugeInOutPage::Reset() {
    for (int i = 0; i < RowCount; ++i) {
        const TRow& in = FInputs[static_cast<std::size_t>(i)];
        in.Description->setText(DesignDescription);
        // After Reset the first input's logic reads "Abrir p/ ativar" and the others "N/F", until
        // Update writes each logic.
        in.Logic->setText(i == 0 ? QStringLiteral("Abrir p/ ativar") : QStringLiteral("N/F"));
        in.Lamp->SetLed_State(LED_OFF);
        const TRow& out = FOutputs[static_cast<std::size_t>(i)];
        out.Description->setText(DesignDescription);
        out.Lamp->SetLed_State(LED_OFF);
    }
    // -1 matches no real count, so ShowRows below always applies.
    FInputRows = -1;
    FOutputRows = -1;
    ShowRows(RowCount, RowCount);
}

void TfraGaugeInOutPage::ShowRows(int InputRows, int OutputRows) {
    // An unchanged count touches no widget.
    if (InputRows == FInputRows && OutputRows == FOutputRows)
        return;
    FInputRows = InputRows;
    FOutputRows = OutputRows;
    for (int i = 0; i < RowCount; ++i) {
        // Rows at or past the count are hidden; a count of 0 or less hides them all.
        InputRow(i)->setVisible(i < InputRows);
        OutputRow(i)->setVisible(i < OutputRows);
    }
}

void TfraGaugeInOutPage::Update(const TControllerRegisters& Registers,
                                const IInstallationProperties& Installation) {
    // Outputs read register 55 from bit 8 upward, so output j is bit 8 + j. Inputs read bit i
    // through IsAuxInputActive.
    constexpr int FirstOutputBit = 8;
    // Only the rows shown are written, and never more than RowCount.
    const int inputs = std::min(FInputRows, RowCount);
    const int outputs = std::min(FOutputRows, RowCount);
    for (int i = 0; i < inputs; ++i)
        InputLogic(i)->setText(Installation.Aux_Input_Logic(i) ? QStringLiteral("Abrir p/ Ativar")
                                                               : QStringLiteral("Fechar p/ Ativar"));
    for (int i = 0; i < inputs; ++i)
        InputDescription(i)->setText(Installation.Aux_Input_Function(i));
    for (int i = 0; i < inputs; ++i)
        if (const std::optional<bool> active = IsAuxInputActive(Registers, Installation, i))
            InputLamp(i)->SetLed_State(*active ? LED_ON : LED_OFF);
    for (int j = 0; j < outputs; ++j)
        OutputDescription(j)->setText(Installation.Aux_Output_Function(j));
    // Descriptions are written even without I/O data; only the output lamps wait for it.
    if (!Registers.Get_Inputs_Outputs())
        return;
    for (int j = 0; j < outputs; ++j)
        OutputLamp(j)->SetLed_State(Registers.Get_Register55_Bit(FirstOutputBit + j) ? LED_ON : LED_OFF);
}
