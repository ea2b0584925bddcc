#pragma once
// The employee screen's tab "Toxicológico": the employee's S-2221 exams
// (AbaEventos) edited in TfrmToxicoCad, which checks and writes them.

#include "registry/employees/screens/AbaEventos.h"

class AbaToxicologico : public AbaEventos {
    Q_OBJECT
public:
    AbaToxicologico(TDMBase& dm, zk::data::Connection& c, QWidget* parent = nullptr);

protected:
    void abreFormulario(const QVariantMap& linha, const QVariantMap& cabecalho, bool inclusao) override;
    QString semEmpregado() const override;
};
