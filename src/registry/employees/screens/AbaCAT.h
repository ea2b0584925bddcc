#pragma once
// The employee screen's tab "CAT": the employee's S-2210 events
// (AbaEventos). An inclusion or alteration hands the header values (a plain
// value), the employee line and the title to the CAT form `TfrmCatCad`
// through the opener registry; the form writes the event on its own save,
// so no row is inserted or left in edit while it is open. "&Imprime"
// prints the current CAT (frxCAT) in the shared preview.

#include "registry/employees/screens/AbaEventos.h"

class AbaCAT : public AbaEventos {
    Q_OBJECT
public:
    AbaCAT(TDMBase& dm, zk::data::Connection& c, QWidget* parent = nullptr);

    void imprime(); // "&Imprime"
    QPushButton* bbImprime;

    inline static const QString kSemEmpregado = QStringLiteral(
        "Empregado não selecionado. Selecione um empregado \nna listagem para efetuar a inclusão da CAT.");

protected:
    void abreFormulario(const QVariantMap& linha, const QVariantMap& cabecalho, bool inclusao) override;
    QString semEmpregado() const override { return kSemEmpregado; }
};
