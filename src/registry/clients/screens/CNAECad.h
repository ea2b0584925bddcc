#pragma once
// `TfrmCNAECad`: the economic-activity catalogue (table CNAE) on the
// registry-screen pattern, and the activity picker of the client and
// partner-company screens ("&Seleção" gives the code back, saida()).
// The code is typed only while including and never changes afterwards;
// saving checks the code, description, group, risk grade and the economic
// sector of the code's first two digits (CadastrosClientes::validaCNAE).

#include "core/screens/RegistryScreen.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TDMBase;

class TfrmCNAECad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmCNAECad(TDMBase& dm, QWidget* parent = nullptr);
    // The activity chosen through "&Seleção"; nothing when none was.
    std::optional<QString> saida() const { return m_escolhido; }

protected:
    void aoMudarEstado(bool editando) override;
    void aoIncluir() override;
    void aoAlterar() override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    std::optional<QString> m_escolhido;
    QLineEdit* meCodigo;
    QLabel* lCodigoFormat;
    QPlainTextEdit* dbeDescricao;
    QLineEdit* dbeGrupo;
    QSpinBox* dbeRisco;
    QString CodigoChecaAlteracao;
};
