/*
 * Looks up, by product code and the identification block's extended mark, how the shell treats
 * each controller model: whether the code is served, the register start and count of its complete
 * status read, whether status reads take turns, whether the gauge screen is shown and which
 * parameter read-back skips. Each function is a separate lookup with no shared state. The two
 * factories take the code but ignore it, so any code gets the common parameters page and status
 * panel.
 */
#include "uModelTables.h"

#include "Frame.Params.Controller.Base.h"
#include "Status.Panel.Q71.Base.h"

bool IsServedProductCode(TProductCode code) {
    switch (code) {
    case 1:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 302:
        return true;
    default:
        return false;
    }
}

// The codes here are the same as those IsServedProductCode accepts, so every served code has a
// read. For example, code 11 gives (19001, 60) when extended and (1, 60) when not, and code 14
// gives (19001, 60) or (19001, 30).
std::optional<std::pair<std::uint16_t, std::uint16_t>> CompleteStatusReadFor(TProductCode code,
                                                                             bool extended) {
    using Read = std::pair<std::uint16_t, std::uint16_t>;
    switch (code) {
    case 1:
    case 5:
    case 7:
    case 13:
        return Read{19001, 30};
    case 6:
        return Read{20001, 54};
    case 9:
        return Read{20001, 59};
    case 10:
        return Read{1, 61};
    case 11:
    case 12:
        return Read{extended ? 19001 : 1, 60};
    case 14:
        return Read{19001, extended ? 60 : 30};
    case 15:
    case 302:
        return Read{19001, 60};
    default:
        return std::nullopt;
    }
}

// Any extended controller repeats only the complete read, whatever its code; a controller that is
// not extended does so only for codes 15 and 302.
bool RepeatsOnlyCompleteRead(TProductCode code, bool extended) {
    return extended || code == 15 || code == 302;
}

// Families 200 and 720 always get the gauge screen once extended. Families 10, 300, 301 and 302
// get it only with code 302 or 14, so family 300 with code 11 keeps the panel.
bool ChoosesGaugeScreen(bool extended, std::uint16_t familyCode, TProductCode code) {
    if (!extended)
        return false;
    switch (familyCode) {
    case 200:
    case 720:
        return true;
    case 10:
    case 300:
    case 301:
    case 302:
        return code == 302 || code == 14;
    default:
        return false;
    }
}

// Only code 12 has an exception: index 82 when extended, 86 when not.
std::optional<std::size_t> ReadBackExceptionIndex(TProductCode code, bool extended) {
    if (code != 12)
        return std::nullopt;
    return extended ? 82 : 86;
}

TfraParamsController* CreateParamsPage(TProductCode code, QWidget* parent,
                                       const TController_Version& version) {
    // Every served model uses the common page until its own page exists.
    (void)code;
    return new TfraParamsController(parent, version);
}

TfraStatusPanelQ71Base* CreateStatusPanel(TProductCode code, QWidget* parent) {
    (void)code;
    return new TfraStatusPanelQ71Base(parent);
}
