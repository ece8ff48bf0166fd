#pragma once

#include "Provolt.Controller.Registers.h"
#include "Status.Picture.h"

#include <QListWidget>
#include <QString>

#include <cstdint>
#include <vector>

// One line of the fault and warning list.
enum class TProblemKind : std::uint8_t { Fault, Warning };

struct TProblemItem {
    QString Text;
    TProblemKind Kind = TProblemKind::Fault;
    friend bool operator==(const TProblemItem&, const TProblemItem&) = default;
};

using TProblemList = std::vector<TProblemItem>;

// The active faults of the status record, then its active warnings, each in bit order. The texts are
// the record's, so a bit without a text of its model still gives a (blank) line.
TProblemList BuildFaultList(const TControllerRegisters& Registers);

// The list of active faults and warnings shown by the status screens: one line each, white text after
// the fault or warning picture, nothing selectable. It is rebuilt only when its lines change, so the
// user can scroll a long list while the controller is polled.
class TfraFaultList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 30;
    static constexpr int ItemLeftMargin = 12;
    static constexpr int ItemTopMargin = 3;

    explicit TfraFaultList(QWidget* Parent = nullptr);

    // Shows these lines; returns whether the list had to be rebuilt.
    bool SetItems(const TProblemList& Items);
    const TProblemList& Items() const { return FItems; }

    static const TPicture& PictureOf(TProblemKind Kind);

private:
    TProblemList FItems;
};
