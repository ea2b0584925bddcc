#pragma once
// `TfrmRelatorioCliComp` ("Impressão"): the chooser of the exam reports. The
// opener sets the property rgTipoRel (0 clinical performed, 1 complementary
// requested) from the menu entry; "&Ok" opens the chosen report and the
// chooser stays open for the next. The third item runs nothing and is shown
// disabled.

#include <QDialog>

class QButtonGroup;
class TDMBase;

class TfrmRelatorioCliComp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelatorioCliComp(TDMBase& dm, QWidget* parent = nullptr);

    int escolhido() const;
    void ok();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    QButtonGroup* m_tipo = nullptr;
};
