#pragma once

#include <QObject>

// Base of the program's non-visual components that are placed on a window.
class TZelkksComponent : public QObject {
    Q_OBJECT

public:
    explicit TZelkksComponent(QObject* owner = nullptr);
    ~TZelkksComponent() override;
};
