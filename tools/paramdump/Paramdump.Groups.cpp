/*
 * Prints, as JSON, the groups of the parameters page built for a product code and the editors in
 * each, and can also draw them into PNG files. A simulator fixture, if given, supplies the
 * identification block and the value, minimum and maximum lists, which are taken from it by
 * register address; without a fixture, only the extended mark can be set. The page is sized, given
 * the lists and laid out, then walked group by group. The JSON goes to standard output before any
 * image is written, and images are written only when --png is given.
 */
#include "Paramdump.h"

#include "Ctlsim.Fixture.h"
#include "Frame.Params.Controller.Base.h"
#include "Frame.Params.Group.Base.h"
#include "Frame.Params.Reg.Combo.h"
#include "Frame.Params.Reg.Date.h"
#include "Frame.Params.Reg.SpinBox.h"
#include "Frame.Params.Reg.Switch.h"
#include "Frame.Params.Reg.Time.h"
#include "Params.Pages.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSize>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// These register addresses are used directly as indices into the fixture's register vector: the
// identification block starts at 20401, and the value, minimum and maximum lists start at 301,
// 1201 and 2201.
constexpr std::uint16_t RegIdentification = 20401;
constexpr int IdentificationCount = 19;
constexpr int RegExtendedMark = 11;
constexpr std::uint16_t ExtendedMark = 12345;
constexpr std::uint16_t RegStatus = 19001;
// The parameter count is read from the word this far past the start of the status block, that is
// from register 19025.
constexpr int StatusParameterCount = 24;
constexpr std::uint16_t RegValues = 301;
constexpr std::uint16_t RegMinimums = 1201;
constexpr std::uint16_t RegMaximums = 2201;

struct TOptions {
    TProductCode Product = 0;
    bool Extended = false;
    QString Fixture;
    QString PngFolder;
    QSize Size{1000, 800};
};

int Usage(const char* Why) {
    std::fprintf(
        stderr,
        "paramdump --groups PRODUCT_CODE [--extended] [--fixture FILE] [--png FOLDER] [--size WxH]: %s\n",
        Why);
    return 2;
}

// Options that take a value consume the next argument, --extended may repeat, and exactly one
// number up to 65535 is required. On failure, Why points to a fixed message for Usage.
std::optional<TOptions> Parse(const QStringList& Arguments, const char*& Why) {
    TOptions Options;
    bool HasProduct = false;
    for (int I = 0; I < Arguments.size(); ++I) {
        const QString& Argument = Arguments[I];
        if (Argument == QStringLiteral("--extended")) {
            Options.Extended = true;
        } else if (Argument == QStringLiteral("--fixture") || Argument == QStringLiteral("--png") ||
                   Argument == QStringLiteral("--size")) {
            if (I + 1 >= Arguments.size()) {
                Why = "an option lacks its value";
                return std::nullopt;
            }
            const QString Value = Arguments[++I];
            if (Argument == QStringLiteral("--size")) {
                // "1280x720" gives 1280 by 720. Anything that does not split into exactly two
                // parts, such as "1280", counts as 0 and fails the range check, as does "50x900".
                const QStringList Sides = Value.split(QLatin1Char('x'));
                const int Width = Sides.size() == 2 ? Sides[0].toInt() : 0;
                const int Height = Sides.size() == 2 ? Sides[1].toInt() : 0;
                if (Width < 100 || Height < 100 || Width > 8000 || Height > 8000) {
                    Why = "--size takes WIDTHxHEIGHT, each from 100 to 8000";
                    return std::nullopt;
                }
                Options.Size = QSize(Width, Height);
            } else {
                (Argument == QStringLiteral("--fixture") ? Options.Fixture : Options.PngFolder) = Value;
            }
        } else {
            bool Ok = false;
            const uint Value = Argument.toUInt(&Ok);
            if (!Ok || Value > 0xFFFF || HasProduct) {
                Why = "one product code (a number) is expected";
                return std::nullopt;
            }
            Options.Product = static_cast<TProductCode>(Value);
            HasProduct = true;
        }
    }
    if (!HasProduct) {
        Why = "the product code is missing";
        return std::nullopt;
    }
    return Options;
}

// Copies up to Count registers starting at First and stops at the vector's end. With 310
// registers, First 301 and Count 20 give only 9 values, and a First past the end gives an empty
// list.
std::vector<std::uint16_t> Slice(const std::vector<std::uint16_t>& Registers, std::size_t First,
                                 std::size_t Count) {
    std::vector<std::uint16_t> Result;
    for (std::size_t I = First; I < First + Count && I < Registers.size(); ++I)
        Result.push_back(Registers[I]);
    return Result;
}

QString Quoted(const QString& Text) {
    // QJsonDocument only writes arrays or objects, so the text is wrapped in a one-element array
    // and written compactly as ["..."]. Cutting off the two brackets leaves the escaped string
    // with its quotes.
    const QByteArray Array = QJsonDocument(QJsonArray{Text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(Array.mid(1, Array.size() - 2));
}

// The first matching editor class wins, and any other editor type is reported as "unknown".
const char* KindOf(const QWidget* Editor) {
    if (qobject_cast<const TfraRegSpinBox*>(Editor))
        return "spin";
    if (qobject_cast<const TfraRegCombo*>(Editor))
        return "combo";
    if (qobject_cast<const TfraRegSwitch*>(Editor))
        return "switch";
    if (qobject_cast<const TfraRegTime*>(Editor))
        return "time";
    if (qobject_cast<const TfraRegDate*>(Editor))
        return "date";
    return "unknown";
}

QString Bool(bool Value) {
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

bool SavePng(const QString& Path, QWidget* Widget) {
    if (Widget->grab().save(Path))
        return true;
    std::fprintf(stderr, "paramdump: cannot write %s\n", qPrintable(Path));
    return false;
}

} // namespace

int DumpGroups(const QStringList& Arguments) {
    const char* Why = "";
    const std::optional<TOptions> Options = Parse(Arguments, Why);
    if (!Options)
        return Usage(Why);

    std::vector<std::uint16_t> Registers;
    std::vector<std::uint16_t> Identification(IdentificationCount, 0);
    // With a fixture, the identification comes from it and --extended is ignored. The JSON reports
    // the page's own reading of the block as extended.
    if (!Options->Fixture.isEmpty()) {
        std::string Error;
        auto Loaded = ctlsim::LoadFixture(Options->Fixture.toStdString(), Error);
        if (!Loaded) {
            std::fprintf(stderr, "paramdump: %s\n", Error.c_str());
            return 1;
        }
        Registers = std::move(*Loaded);
        Identification = Slice(Registers, RegIdentification, IdentificationCount);
    } else if (Options->Extended) {
        Identification[RegExtendedMark] = ExtendedMark;
    }

    const std::unique_ptr<TfraParamsController> Page(
        CreateParamsPage(Options->Product, nullptr, TController_Version(Identification)));
    if (!Page) {
        std::fprintf(stderr, "paramdump: product code %u has no parameters page\n",
                     unsigned{Options->Product});
        return 2;
    }
    Page->resize(Options->Size);
    if (!Registers.empty()) {
        // The lists are pushed only when a fixture supplied registers, and their length is the
        // count stored in the status block.
        const std::size_t Count = Registers[RegStatus + StatusParameterCount];
        Page->SetRegMaxList(Slice(Registers, RegMaximums, Count));
        Page->SetRegMinList(Slice(Registers, RegMinimums, Count));
        Page->SetRegValuesList(Slice(Registers, RegValues, Count));
    }
    // Called after the size and any values are in place, so the frames are arranged with both.
    Page->ResizeFrames();

    std::vector<TfraGroupBase*> PageGroups;
    // Only entries that are TfraGroupBase frames are listed and drawn; other groups are skipped.
    for (IRegGroup* Item : Page->RegGroupList()) {
        if (auto* Group = dynamic_cast<TfraGroupBase*>(Item))
            PageGroups.push_back(Group);
    }
    QStringList Groups;
    for (TfraGroupBase* Group : PageGroups) {
        QStringList Editors;
        for (TfraKeyValueBase* Editor : Group->Temp_Reg_Array()) {
            // An editor counts as enabled only when it is enabled and its value is not locked.
            // Visible means "not hidden itself", so an editor inside a hidden group can still read
            // as visible.
            Editors << QStringLiteral("{\"name\": %1, \"caption\": %2, \"kind\": \"%3\", \"visible\": %4, "
                                      "\"enabled\": %5}")
                           .arg(Quoted(Editor->objectName()), Quoted(Editor->fraKeyBase->lblKey->text()),
                                QString::fromLatin1(KindOf(Editor)), Bool(!Editor->isHidden()),
                                Bool(Editor->isEnabled() && !Editor->IsValueLocked()));
        }
        // A group with no editors prints [], and otherwise each editor goes on its own indented
        // line.
        const QString List =
            Editors.isEmpty() ? QString()
                              : QStringLiteral("\n    %1\n  ").arg(Editors.join(QStringLiteral(",\n    ")));
        Groups << QStringLiteral("{\"class\": \"%1\", \"title\": %2, \"visible\": %3, \"editors\": [%4]}")
                      .arg(QString::fromLatin1(Group->metaObject()->className()),
                           Quoted(Group->lblTitle->text()), Bool(!Group->isHidden()), List);
    }
    const QString Json =
        QStringLiteral("{\"page\": %1, \"product\": %2, \"extended\": %3, \"groups\": [%4]}\n")
            .arg(Quoted(QString::fromLatin1(Page->metaObject()->className())),
                 QString::number(Options->Product), Bool(Page->Version().IsExtendedIdentification()),
                 Groups.isEmpty() ? QString()
                                  : QStringLiteral("\n  %1\n").arg(Groups.join(QStringLiteral(",\n  "))));
    std::fputs(Json.toUtf8().constData(), stdout);

    if (!Options->PngFolder.isEmpty()) {
        if (!QDir().mkpath(Options->PngFolder))
            return 1;
        const QDir Folder(Options->PngFolder);
        int Number = 0;
        for (TfraGroupBase* Group : PageGroups) {
            // Each group becomes NN_ClassName.png, numbered from 01 in page order so that the
            // files sort in that order.
            if (!SavePng(Folder.filePath(QStringLiteral("%1_%2.png")
                                             .arg(++Number, 2, 10, QLatin1Char('0'))
                                             .arg(QString::fromLatin1(Group->metaObject()->className()))),
                         Group))
                return 1;
        }
        // The page as the tab shows it, then its whole column of groups screen by screen, as the user
        // scrolls through it.
        if (!SavePng(Folder.filePath(QStringLiteral("page.png")), Page.get()))
            return 1;
        QWidget* Column = Page->lytMain;
        // The column is stretched to its full preferred height so the grabs can reach groups below
        // the visible area.
        Column->resize(Column->width(), Column->sizeHint().height());
        const int Screen = Page->VertScrollBox1->viewport()->height();
        // Each slice is one viewport high. A 1900-pixel column with a 700-pixel viewport gives
        // page_01 to page_03 at tops 0, 700 and 1400, and the last slice reaches past the column's
        // end.
        for (int Top = 0, Part = 1; Top < Column->height(); Top += Screen, ++Part) {
            const QPixmap Shot = Column->grab(QRect(0, Top, Column->width(), Screen));
            const QString Path =
                Folder.filePath(QStringLiteral("page_%1.png").arg(Part, 2, 10, QLatin1Char('0')));
            if (!Shot.save(Path)) {
                std::fprintf(stderr, "paramdump: cannot write %s\n", qPrintable(Path));
                return 1;
            }
        }
    }
    return 0;
}
