/*
 * Implements a controller parameter page: a tool bar with read, send, save and import buttons
 * above a scrolled column of register group frames. Build creates the groups and places them.
 * SetRegValuesList then takes the controller's words, indexes every editor row by object name,
 * walks each register through ForEachRegister to describe it and show its value, and only then
 * enables the remaining buttons. Sending and saving read the editors back into FRegValuesSentList;
 * importing writes a file's words into unlocked editors. File dialogs and messages go through the
 * FFileDialogs callbacks, and each handler rechecks that the page still exists after every modal
 * dialog.
 */
#include "Frame.Params.Controller.Base.h"

#include "Frame.Params.Group.Base.h"

#include "Frame.Params.KeyValue.Base.h"
#include "Params.PropertyTable.h"
#include "Params.Registers.Codec.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {
// Pixel sizes for the tool bar and page margins; ResizeFrames picks the wide or narrow set.
constexpr int ToolBarRowHeight = 40;
constexpr int NarrowToolCellWidth = 60;
constexpr int ButtonWidth = 220;
constexpr int WidePadding = 48;
constexpr int NarrowPadding = 8;
constexpr int BottomSpace = 50;

// The dialog is a heap object watched by a guard: when the line drops while it is open, the page and the
// dialog (its child) are freed inside its event loop, and exec() then simply returns.
QString AskPath(QWidget* Parent, QFileDialog::AcceptMode Mode, const QString& Title, const QString& Folder,
                const QString& Filter, const QString& Extension) {
    // The QPointer turns null if the dialog is freed while its loop runs.
    QPointer<QFileDialog> Dialog = new QFileDialog(Parent, Title, Folder, Filter);
    Dialog->setAcceptMode(Mode);
    Dialog->setFileMode(Mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    Dialog->setDefaultSuffix(Extension);
    const int Result = Dialog->exec();
    // The dialog was freed along with its parent, which is treated as a cancel.
    if (!Dialog)
        return {};
    const QStringList Files = Dialog->selectedFiles();
    // Deleted here because it is a child of the page; otherwise every call would leave another
    // dialog under the page.
    delete Dialog;
    if (Result != QDialog::Accepted || Files.isEmpty())
        return {};
    return Files.constFirst();
}

// The system's own failure texts are English; the common reasons are told in Portuguese and any other
// is not named.
QString ReadFailureReason(const QString& Path) {
    // Chosen only from whether the file reads as readable.
    return QFileInfo(Path).isReadable() ? ParamsFileTexts::ReadRefused : ParamsFileTexts::NoReadPermission;
}

// The checks run in this order: a missing folder first, then the permissions on the folder or on
// an existing file, and otherwise the general refusal.
QString WriteFailureReason(const QString& Path) {
    const QFileInfo File(Path);
    const QFileInfo Folder(File.absolutePath());
    if (!Folder.isDir())
        return ParamsFileTexts::FolderMissing;
    if (!Folder.isWritable() || (File.exists() && !File.isWritable()))
        return ParamsFileTexts::NoWritePermission;
    return ParamsFileTexts::WriteRefused;
}

// A row without a key frame has an empty caption.
QString CaptionOf(const TfraKeyValueBase& Row) {
    return Row.fraKeyBase != nullptr ? Row.fraKeyBase->lblKey->text() : QString();
}

// Same guard as AskPath: the box may be freed with its parent during exec.
void ShowWarning(QWidget* Parent, const QString& Text) {
    QPointer<QMessageBox> Box =
        new QMessageBox(QMessageBox::Warning, QString(), Text, QMessageBox::Ok, Parent);
    Box->exec();
    delete Box;
}

} // namespace

TfraParamsController::TfraParamsController(QWidget* Parent, const TController_Version& Version,
                                           TParamsPageKind Kind)
    : QWidget(Parent), ToolBar1(new QWidget(this)), btnDownloadParameterization(new QToolButton(ToolBar1)),
      btnUploadParameterization(new QToolButton(ToolBar1)), btnSave(new QToolButton(ToolBar1)),
      btnLoad(new QToolButton(ToolBar1)), VertScrollBox1(new QScrollArea(this)), lytMain(new QWidget),
      FVersion(Version), FPageKind(Kind), FProduct_ID(ParamsPageConstantOf(Kind)),
      FToolLayout(new QGridLayout(ToolBar1)), FMainLayout(new QVBoxLayout(lytMain)) {
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
    lytMain->setObjectName(QStringLiteral("lytMain"));

    // Each tuple holds a button, its object name, its text and its icon. The text serves as tool
    // tip, accessible name and, on a wide bar, the label.
    const std::array<std::tuple<QToolButton*, QString, QString, QStyle::StandardPixmap>, 4> Buttons{{
        {btnDownloadParameterization, QStringLiteral("btnDownloadParameterization"),
         QStringLiteral("Ler parametrização"), QStyle::SP_ArrowDown},
        {btnUploadParameterization, QStringLiteral("btnUploadParameterization"),
         QStringLiteral("Enviar parametrização"), QStyle::SP_ArrowUp},
        {btnSave, QStringLiteral("btnSave"), QStringLiteral("Salvar parâmetros"),
         QStyle::SP_DialogSaveButton},
        {btnLoad, QStringLiteral("btnLoad"), QStringLiteral("Importar parâmetros"),
         QStyle::SP_DialogOpenButton},
    }};
    for (const auto& [Button, Name, Text, Icon] : Buttons) {
        Button->setObjectName(Name);
        Button->setToolTip(Text);
        Button->setAccessibleName(Text);
        Button->setIcon(style()->standardIcon(Icon));
        Button->setAutoRaise(true);
        Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    connect(btnDownloadParameterization, &QToolButton::clicked, this,
            [this] { btnDownloadParameterizationClick(); });
    connect(btnUploadParameterization, &QToolButton::clicked, this,
            [this] { btnUploadParameterizationClick(); });
    connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnLoad, &QToolButton::clicked, this, [this] { btnLoadClick(); });
    // Nothing can be sent or saved before the controller's values are on the page.
    for (QToolButton* Button : {btnUploadParameterization, btnSave, btnLoad})
        Button->setEnabled(false);
    FToolLayout->setContentsMargins(0, 0, 0, 0);
    FToolLayout->setSpacing(0);

    FMainLayout->setContentsMargins(WidePadding, 0, 0, BottomSpace);
    FMainLayout->setSpacing(0);
    // The stretch stays last; groups are inserted in front of it, so they pack at the top.
    FMainLayout->addStretch(1);
    VertScrollBox1->setWidgetResizable(true);
    VertScrollBox1->setFrameShape(QFrame::NoFrame);
    VertScrollBox1->setWidget(lytMain);

    auto* PageLayout = new QVBoxLayout(this);
    PageLayout->setContentsMargins(0, 0, 0, 0);
    PageLayout->setSpacing(0);
    PageLayout->addWidget(ToolBar1);
    PageLayout->addWidget(VertScrollBox1, 1);

    // The handlers call only these callbacks, so dialogs and messages can be replaced without
    // changing the handlers.
    FFileDialogs.AskSavePath = [this](const QString& Title, const QString& Folder, const QString& Filter,
                                      const QString& Extension) {
        return AskPath(this, QFileDialog::AcceptSave, Title, Folder, Filter, Extension);
    };
    FFileDialogs.AskOpenPath = [this](const QString& Title, const QString& Folder, const QString& Filter,
                                      const QString& Extension) {
        return AskPath(this, QFileDialog::AcceptOpen, Title, Folder, Filter, Extension);
    };
    FFileDialogs.ShowMessage = [this](const QString& Text) { ShowWarning(this, Text); };
    FFileDialogs.DocumentsFolder = [] {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    };

    // Lays out the bar once before the first resize event arrives.
    ResizeFrames();
}

// FRegDict holds plain editor pointers, so it is emptied before the groups are closed.
TfraParamsController::~TfraParamsController() {
    FRegDict.clear();
    CloseAll();
}

// Order matters: the fields must exist before they are placed, and must be placed before they are
// sized.
void TfraParamsController::Build() {
    CreateParameterizationFields();
    PutFieldsInVertScroll();
    ResizeFrames();
}

// The order groups are added in is the order they appear on the page.
void TfraParamsController::AddRegGroup(IRegGroup* Group) {
    FRegGroupList.push_back(Group);
}

void TfraParamsController::PutFieldsInVertScroll() {
    for (IRegGroup* Group : FRegGroupList) {
        // A group that is not a widget is still sized and closed, but never shown.
        if (auto* Frame = dynamic_cast<QWidget*>(Group))
            FMainLayout->insertWidget(FMainLayout->count() - 1, Frame);
    }
}

void TfraParamsController::ResizeFrames() {
    for (IRegGroup* Group : FRegGroupList)
        Group->ResizeGroupFrame();
    // The bar is wide once the page is at least twice ToolCellWidth.
    const bool Wide = width() >= 2 * ToolCellWidth;
    for (QToolButton* Button : ToolButtons()) {
        // The tool tip keeps the full text while a narrow bar shows icons only.
        Button->setText(Wide ? Button->toolTip() : QString());
        Button->setToolButtonStyle(Wide ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        Button->setMaximumWidth(Wide ? ButtonWidth : NarrowToolCellWidth);
    }
    const QMargins Margins = FMainLayout->contentsMargins();
    FMainLayout->setContentsMargins(Wide ? WidePadding : NarrowPadding, Margins.top(), Margins.right(),
                                    Margins.bottom());
    VertScrollBox1Resize();
}

void TfraParamsController::VertScrollBox1Resize() {
    // Example for a narrow page 150 px wide: the cell is 60, so columns = clamp(150 / 60 = 2, 1,
    // 4) = 2, rows = (4 + 1) / 2 = 2, and the bar is 80 px high.
    const int Cell = width() >= 2 * ToolCellWidth ? ToolCellWidth : NarrowToolCellWidth;
    const auto Buttons = ToolButtons();
    const int Columns = std::clamp(width() / Cell, 1, static_cast<int>(Buttons.size()));
    int Position = 0;
    for (QToolButton* Button : Buttons) {
        // Removed before it is added again, so each button holds exactly one cell after a
        // relayout.
        FToolLayout->removeWidget(Button);
        FToolLayout->addWidget(Button, Position / Columns, Position % Columns);
        ++Position;
    }
    const int Rows = (static_cast<int>(Buttons.size()) + Columns - 1) / Columns;
    ToolBar1->setFixedHeight(Rows * ToolBarRowHeight);
}

std::array<QToolButton*, 4> TfraParamsController::ToolButtons() const {
    return {btnDownloadParameterization, btnUploadParameterization, btnSave, btnLoad};
}

void TfraParamsController::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    ResizeFrames();
}

TRegistersProperty TfraParamsController::CreateDefaultRegProperty(int I) const {
    TRegistersProperty Property;
    Property.ID = static_cast<std::uint16_t>(I);
    Property.Product = FProduct_ID;
    const auto At = [I](const TWordList& List, std::uint16_t Missing) {
        return I >= 1 && static_cast<std::size_t>(I) <= List.size() ? List[static_cast<std::size_t>(I - 1)]
                                                                    : Missing;
    };
    Property.Value = At(FRegValuesList, 0);
    // A limit the controller did not give does not restrict the value.
    Property.Min = At(FRegMinList, 0);
    Property.Max = At(FRegMaxList, 0xFFFF);
    return Property;
}

bool TfraParamsController::RefreshRegProperty(int I) {
    const auto Index = static_cast<std::size_t>(I - 1);
    if (I < 1 || FRegPropertyList.size() <= Index)
        return false;
    if (Index < FRegValuesList.size())
        FRegPropertyList[Index].Value = FRegValuesList[Index];
    return true;
}

TRegistersProperty TfraParamsController::DescribeRegProperty(int I) const {
    // The description carries the controller's own code: the time and date editors read their word
    // layout from it, and a controller may store times otherwise than the code its page was built for.
    TRegistersProperty Property = CreateDefaultRegProperty(I);
    // Filled from the page kind and whether the version uses extended identification.
    DescribeParameter(FPageKind, FVersion.IsExtendedIdentification(), Property);
    return Property;
}

void TfraParamsController::AppendRegProperty(TRegistersProperty Property) {
    FRegPropertyList.push_back(std::move(Property));
}

void TfraParamsController::FillRegPropertyList(int I) {
    if (!RefreshRegProperty(I))
        AppendRegProperty(DescribeRegProperty(I));
}

// Rows that are editors are indexed by object name and not searched further; every other child is
// searched recursively.
void TfraParamsController::FillRegDict(QObject* Parent) {
    for (QObject* Child : Parent->children()) {
        if (auto* Row = qobject_cast<TfraKeyValueBase*>(Child)) {
            if (auto* Editor = dynamic_cast<IRegisters*>(Row)) {
                FRegDict.insert(Row->objectName(), Editor);
                continue;
            }
        }
        FillRegDict(Child);
    }
}

// Example: after a 30-word read, the editor for register 31 is flagged beyond the block, and
// registers 1 to 30 are cleared of the flag.
void TfraParamsController::MarkEditorsBeyondBlock() {
    for (auto It = FRegDict.cbegin(); It != FRegDict.cend(); ++It) {
        const std::optional<int> ID = RegisterEditorID(It.key());
        auto* Row = dynamic_cast<TfraKeyValueBase*>(It.value());
        if (ID && Row != nullptr)
            Row->SetBeyondBlock(static_cast<std::size_t>(*ID) > FRegValuesList.size());
    }
}

// Erasing through the returned iterator keeps the walk valid. The group itself also leaves
// FRegGroupList, so it is no longer sized or closed here.
void TfraParamsController::RemoveFromRegDict(const QWidget* Group) {
    for (auto It = FRegDict.begin(); It != FRegDict.end();) {
        auto* Row = dynamic_cast<QWidget*>(It.value());
        if (Row != nullptr && Group->isAncestorOf(Row))
            It = FRegDict.erase(It);
        else
            ++It;
    }
    std::erase_if(FRegGroupList,
                  [Group](IRegGroup* Item) { return dynamic_cast<const QWidget*>(Item) == Group; });
}

IRegisters* TfraParamsController::RegisterEditor(int ID) const {
    return FRegDict.value(RegisterEditorName(ID), nullptr);
}

void TfraParamsController::ForEachRegister(const TRegisterProc& P) {
    for (std::size_t Position = 0; Position < FRegValuesList.size(); ++Position) {
        const int I = static_cast<int>(Position) + 1;
        FillRegPropertyList(I);
        IRegisters* Editor = FRegDict.value(RegisterEditorName(I), nullptr);
        if (Editor != nullptr) {
            Editor->SetOnChangeParameter(nullptr);
            Editor->SetOnChangeParameter([this] { OnParameterChanged(); });
        }
        // After FillRegPropertyList an entry normally exists; the default description is only a
        // fallback.
        if (Position < FRegPropertyList.size())
            P(Editor, FRegPropertyList[Position]);
        else
            P(Editor, CreateDefaultRegProperty(I));
    }
    // Auxiliary input rows are realigned after every walk, whether it loads, sends or imports.
    AuxiliarInputsAlign();
}

// The updating flag is raised while the editors receive the controller's values. It is lowered
// before a single OnParameterChanged, on success and also when an exception is rethrown.
void TfraParamsController::SetRegValuesList(TWordList List) {
    FRegValuesList = std::move(List);
    FIsUpdatingController = true;
    const auto Finish = [this] {
        FIsUpdatingController = false;
        OnParameterChanged();
    };
    try {
        // Limits count as known when the controller gave either list.
        FHasMinAndMaxValues = !FRegMinList.empty() || !FRegMaxList.empty();
        // The dictionary is built only once, on the first values received.
        if (FRegDict.isEmpty())
            FillRegDict(this);
        MarkEditorsBeyondBlock();
        ForEachRegister([](IRegisters* Editor, const TRegistersProperty& Property) {
            if (Editor != nullptr)
                Editor->SetValue_Old(Property);
        });
        AuxiliarInputsInit();
        // Sending, saving and importing are enabled only after a load that completes without an
        // exception.
        FHasReadValues = true;
        for (QToolButton* Button : {btnUploadParameterization, btnSave, btnLoad})
            Button->setEnabled(true);
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

// Takes each editor's new value; a register without an editor keeps the value last read.
void TfraParamsController::FillRegValuesSentList() {
    FRegValuesSentList.clear();
    ForEachRegister([this](IRegisters* Editor, const TRegistersProperty& Property) {
        FRegValuesSentList.push_back(Editor != nullptr ? Editor->GetValue_New() : Property.Value);
    });
}

// Clearing the focus ends an edit in progress in the focused field; each row then commits its
// pending edit before the values are read.
void TfraParamsController::CommitPendingEdits() {
    if (QWidget* Focus = QApplication::focusWidget(); Focus != nullptr && isAncestorOf(Focus))
        Focus->clearFocus();
    for (IRegisters* Editor : std::as_const(FRegDict)) {
        if (auto* Row = dynamic_cast<TfraKeyValueBase*>(Editor))
            Row->CommitPendingEdit();
    }
}

void TfraParamsController::btnDownloadParameterizationClick() {
    if (FOnDownloadClick)
        FOnDownloadClick();
}

// Nothing is sent before a read, or when no words were read.
void TfraParamsController::btnUploadParameterizationClick() {
    if (!FHasReadValues)
        return;
    CommitPendingEdits();
    FillRegValuesSentList();
    if (FRegValuesSentList.empty())
        return;
    if (FOnUploadClick)
        FOnUploadClick();
}

// The dialogs open modal loops in which the line may drop and the page be freed: each handler checks that
// its page still exists before it goes on, and calls the dialog through a copy of the callback.
void TfraParamsController::btnSaveClick() {
    if (!FHasReadValues)
        return;
    CommitPendingEdits();
    const TParamsFileType Type = ParamsFileTypeOf(FProduct_ID);
    const QString Folder = ParamsDefaultFolder(FFileDialogs.DocumentsFolder(), FProduct_ID);
    // The folder is created so the dialog can open in it.
    QDir().mkpath(Folder);
    // Self becomes null if the page is freed during the dialog.
    const QPointer<TfraParamsController> Self(this);
    // The callback is copied, so the call still runs on a live std::function even if the page is
    // freed during it.
    const auto AskSavePath = FFileDialogs.AskSavePath;
    QString Path = AskSavePath(QStringLiteral("Salvar programação"), Folder, Type.SaveFilter, Type.Extension);
    if (!Self || Path.isEmpty())
        return;
    // A name typed without a suffix gets the type's extension.
    if (QFileInfo(Path).suffix().isEmpty() && !Type.Extension.isEmpty())
        Path += QLatin1Char('.') + Type.Extension;

    // Refilled after the dialog, so the file holds the editors' values at that moment.
    FillRegValuesSentList();
    const QByteArray Bytes = BuildParamsFile(FVersion, FProduct_ID, FSerial_Number, FRegValuesSentList);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile File(Path);
    // A short write counts as a failure, just like a refused open or commit.
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit())
        ShowPageMessage(ParamsFileTexts::SaveFailed.arg(Path, WriteFailureReason(Path)));
}

void TfraParamsController::btnLoadClick() {
    if (!FHasReadValues)
        return;
    const TParamsFileType Type = ParamsFileTypeOf(FProduct_ID);
    const QString Folder = ParamsDefaultFolder(FFileDialogs.DocumentsFolder(), FProduct_ID);
    QDir().mkpath(Folder);
    const QPointer<TfraParamsController> Self(this);
    const auto AskOpenPath = FFileDialogs.AskOpenPath;
    const QString Path =
        AskOpenPath(QStringLiteral("Importar programação"), Folder, Type.OpenFilter, Type.Extension);
    if (!Self || Path.isEmpty())
        return;
    // Only a regular file: a pipe would block the window and a device would never end.
    if (!QFileInfo::exists(Path)) {
        ShowPageMessage(ParamsFileTexts::OpenFailed.arg(Path, ParamsFileTexts::Missing));
        return;
    }
    if (!QFileInfo(Path).isFile()) {
        ShowPageMessage(ParamsFileTexts::OpenFailed.arg(Path, ParamsFileTexts::NotRegular));
        return;
    }
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        ShowPageMessage(ParamsFileTexts::OpenFailed.arg(Path, ReadFailureReason(Path)));
        return;
    }
    // A file of this controller holds the header and one word per parameter; one byte more is enough to
    // see that a file is longer, and a large file is never read whole.
    const qint64 Expected = 2 * (ParamsFileHeaderWords(ParamsFileHeaderOf(FVersion)) +
                                 static_cast<qint64>(FRegValuesList.size()));
    // An empty result means the file is rejected. The one extra byte lets the check see a file
    // that is too long.
    const auto Words = ReadParamsFile(File.read(Expected + 1), FVersion, FProduct_ID, FRegValuesList.size());
    if (!Words) {
        ShowPageMessage(ParamsFileRejectedText);
        return;
    }
    // Position advances for every register, editor or not, so file word n always lands on register
    // n + 1.
    std::size_t Position = 0;
    QStringList Kept;
    QStringList NotAsInFile;
    ForEachRegister([&](IRegisters* Editor, const TRegistersProperty& Property) {
        // A locked editor keeps its value: the password guards imports too, and the user is told which
        // groups were kept. A row its group disabled (an auxiliary input without a function) is not
        // locked and takes the file's value.
        auto* Row = dynamic_cast<TfraKeyValueBase*>(Editor);
        if (Editor != nullptr && Row != nullptr && Position < Words->size()) {
            if (!Row->IsValueLocked()) {
                const std::uint16_t FileWord = (*Words)[Position];
                // The imported word may differ from the file's; each difference is listed for the
                // user.
                const TImportedWord Imported = ImportedWordOf(Property, FileWord, Row->WordView());
                Editor->SetValue_New(Imported.Word);
                if (Imported.Word != FileWord)
                    NotAsInFile.append(
                        ImportedWordLine(NameOf(*Row), Property, Row->WordView(), FileWord, Imported));
            } else if (const QString Group = GroupTitleOf(Row); !Kept.contains(Group))
                Kept.append(Group);
        }
        ++Position;
    });
    if (!NotAsInFile.isEmpty())
        ShowPageMessage(ImportMessage(NotAsInFile));
    if (!Kept.isEmpty())
        ShowPageMessage(
            QStringLiteral("Protegidos por senha, estes grupos não foram alterados pela importação: %1.")
                .arg(Kept.join(QStringLiteral(", "))));
}

// Equal sent and controller words mean the controller's newer value was sent; unequal means the
// user's edit was sent over it. A parameter without a described row is named by register, so
// parameter 5 becomes "registrador 305".
void TfraParamsController::ShowControllerChanges(const std::vector<TControllerChange>& Changes) {
    QStringList Kept;
    QStringList Edited;
    for (const TControllerChange& Change : Changes) {
        const auto* Row = dynamic_cast<const TfraKeyValueBase*>(RegisterEditor(Change.Parameter));
        const auto Index = static_cast<std::size_t>(Change.Parameter - 1);
        // Index is used only when Described holds, which requires Parameter ≥ 1 and an existing
        // description.
        const bool Described = Row != nullptr && Change.Parameter >= 1 && Index < FRegPropertyList.size();
        const auto Shown = [&](std::uint16_t Word) {
            return Described ? ShownWordOrNumber(Row->WordView(), FRegPropertyList[Index], Word)
                             : QString::number(Word);
        };
        const QString Name =
            Described ? NameOf(*Row) : QStringLiteral("registrador %1").arg(300 + Change.Parameter);
        if (Change.SentWord == Change.ControllerWord)
            Kept << Name;
        else
            Edited << QStringLiteral("%1: no controlador %2, enviado %3")
                          .arg(Name, Shown(Change.ControllerWord), Shown(Change.SentWord));
    }
    QStringList Parts;
    // Singular and plural wording are chosen from each list's size.
    if (Kept.size() == 1)
        Parts << QStringLiteral(
                     "Este parâmetro foi alterado no controlador depois da leitura e não tinha sido "
                     "editado aqui; foi enviado com o valor que o controlador tem agora: %1.")
                     .arg(Kept.constFirst());
    else if (!Kept.isEmpty())
        Parts << QStringLiteral("Estes parâmetros foram alterados no controlador depois da leitura e não "
                                "tinham sido editados aqui; foram enviados com o valor que o controlador tem "
                                "agora: %1.")
                     .arg(Kept.join(QStringLiteral("; ")));
    if (Edited.size() == 1)
        Parts << QStringLiteral("Este parâmetro editado aqui também foi alterado no controlador depois da "
                                "leitura; foi enviado o valor editado: %1.")
                     .arg(Edited.constFirst());
    else if (!Edited.isEmpty())
        Parts << QStringLiteral("Estes parâmetros editados aqui também foram alterados no controlador depois "
                                "da leitura; foi enviado o valor editado: %1.")
                     .arg(Edited.join(QStringLiteral("; ")));
    // All parts go into one message, separated by blank lines.
    if (!Parts.isEmpty())
        ShowPageMessage(Parts.join(QStringLiteral("\n\n")));
}

QString TfraParamsController::ParameterCaption(int ID) const {
    const auto* Row = dynamic_cast<const TfraKeyValueBase*>(RegisterEditor(ID));
    return Row != nullptr ? CaptionOf(*Row) : QString();
}

QString TfraParamsController::GroupTitleOf(const QWidget* Editor) const {
    // Walks up the parents to the page; the nearest group wins, and a row outside any group gives
    // an empty title.
    for (const QWidget* Parent = Editor; Parent != nullptr && Parent != this; Parent = Parent->parentWidget())
        if (const auto* Group = qobject_cast<const TfraGroupBase*>(Parent))
            return Group->lblTitle->text();
    return {};
}

QString TfraParamsController::NameOf(const TfraKeyValueBase& Row) const {
    const QString Caption = CaptionOf(Row);
    const QString Group = GroupTitleOf(&Row);
    // Shown as "Caption (Group)", or the caption alone.
    return Group.isEmpty() ? Caption : QStringLiteral("%1 (%2)").arg(Caption, Group);
}

void TfraParamsController::ShowPageMessage(const QString& Text) {
    // Copied for the same reason as the dialog callbacks.
    const auto Show = FFileDialogs.ShowMessage;
    if (Show)
        Show(Text);
}

// Each group is closed, and then the list is emptied.
void TfraParamsController::CloseAll() {
    for (IRegGroup* Group : FRegGroupList)
        Group->CloseAll();
    FRegGroupList.clear();
}

// These readings come from the words last read from the controller, not from unsent edits.
QString TfraParamsController::Aux_Input_Function(int I) const {
    return Installation::Aux_Input_Function(FProduct_ID, FRegValuesList, I);
}

bool TfraParamsController::Aux_Input_Logic(int I) const {
    return Installation::Aux_Input_Logic(FProduct_ID, FRegValuesList, I);
}

QString TfraParamsController::Aux_Output_Function(int I) const {
    return Installation::Aux_Output_Function(FProduct_ID, FRegValuesList, I);
}

bool TfraParamsController::Is_Oil_Enabled() const {
    return Installation::Is_Oil_Enabled(FProduct_ID, FRegValuesList);
}

bool TfraParamsController::Is_Temperature_Enabled() const {
    return Installation::Is_Temperature_Enabled(FProduct_ID, FRegValuesList);
}

TMainsSupervisionType TfraParamsController::Mains_Supervision_Type() const {
    return Installation::Mains_Supervision_Type(FProduct_ID, FRegValuesList);
}

std::uint16_t TfraParamsController::Genset_Current_Max() const {
    return Installation::Genset_Current_Max(FProduct_ID, FRegValuesList);
}

std::uint16_t TfraParamsController::Genset_TC_Ratio() const {
    return Installation::Genset_TC_Ratio(FProduct_ID, FRegValuesList);
}

std::uint16_t TfraParamsController::Genset_Voltage_Max() const {
    return Installation::Genset_Voltage_Max(FProduct_ID, FRegValuesList);
}

std::uint16_t TfraParamsController::Mains_Voltage_Max() const {
    return Installation::Mains_Voltage_Max(FProduct_ID, FRegValuesList);
}

std::uint16_t TfraParamsController::Nominal_Power() const {
    return Installation::Nominal_Power(FProduct_ID, FRegValuesList);
}

int TfraParamsController::HasPressurestatConfigured() const {
    return Installation::HasPressurestatConfigured(FProduct_ID, FRegValuesList);
}

int TfraParamsController::HasThermostatConfigured() const {
    return Installation::HasThermostatConfigured(FProduct_ID, FRegValuesList);
}
