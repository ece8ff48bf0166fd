#pragma once

#include <QWidget>

class QLabel;

// One reading, right-aligned over a thin white line.
class TfraMeasureDisplay : public QWidget {
    Q_OBJECT
public:
    explicit TfraMeasureDisplay(QWidget* Parent = nullptr);

    void SetValue(const QString& Value);
    QString Text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLabel* lblValue = nullptr;
    QSize FValueMinimum;
};
