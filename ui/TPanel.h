#pragma once

#include <QString>
#include <QWidget>

namespace dimmerlin {

// A plain container that draws its caption centred, under whatever its children cover. It has
// no background of its own, so the window's shows through.
class TPanel : public QWidget {
    Q_OBJECT
public:
    TPanel(const QString& caption, QWidget* parent);

    QString Caption() const { return caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
};

} // namespace dimmerlin
