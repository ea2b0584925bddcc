#pragma once
// The clone dialog `TfrmPGRClona` ("PGR - Clonagem"): the source revision's
// period and client ("PGR - Origem") and the destination client chosen
// among the active ones ("PGR - Destino"). "&Confirma" asks once more; Tag
// is 1 and IdClienteSelecionado the destination when confirmed.

#include <QDateTime>
#include <QDialog>

class QComboBox;
class QLineEdit;
class TDMBase;

class TfrmPGRClona : public QDialog {
    Q_OBJECT
public:
    TfrmPGRClona(
        TDMBase& dm, const QDateTime& inicio, const QDateTime& fim, int idClienteOrigem, QWidget* parent = nullptr);

    int IdClienteSelecionado = 0;
    int Tag = 0;

    void bConfirmaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void clienteMudou();

    TDMBase& m_dm;
    QComboBox* cbClienteDestino = nullptr;
    QLineEdit* lIdDestino = nullptr;
};
