#pragma once
// The physician picker (title "Configuração do Profissional"), opened by the
// main window's F8: lists the active physicians and professionals, follows
// the typed name and on "&Confirma" stores the choice as the operator's
// current professional of the agenda, in TDMBase and in the parameter row.
// A failed write of the parameter row is silent.

#include "admin/Seletores.h"
#include "core/screens/Seletor.h"

class TDMBase;

class TfrmMedicoSel : public Seletor {
    Q_OBJECT
public:
    explicit TfrmMedicoSel(TDMBase& dm, QWidget* parent = nullptr);

    const std::vector<Seletores::Medico>& medicos() const { return m_medicos; }
    void confirma() override;

protected:
    void showEvent(QShowEvent* e) override;
    void textoDigitado(const QString& texto) override;

private:
    TDMBase& m_dm;
    bool m_aberto = false;
    std::vector<Seletores::Medico> m_medicos;
};
