#pragma once
// `TfrmPacienteCad`: the health-plan patients (CONVENIOS_PACIENTE) and the
// way into their attendances. Each save and delete writes its audit row in
// the same transaction (Pacientes); a save opens the patient's
// attendances. A new patient is added only when the list is empty.

#include "contracts/Pacientes.h"
#include "core/screens/RegistryScreen.h"

class QLabel;
class QLineEdit;
class TDMBase;

namespace zk::grid {
class DateEdit;
class LookupBox;
}

class TfrmPacienteCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmPacienteCad(TDMBase& dm, QWidget* parent = nullptr);

    // "Atendimento": the current patient's attendances.
    void atendimento();
    // The date the clinical forms print as their issue date.
    zk::grid::DateEdit* dataEmissao() const { return dbeDataEmissao; }

protected:
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoMudarAba(int aba) override;
    void aposGravar() override;
    QString verificaEliminacao() override;
    QWidget* primeiroCampo() const override;

private:
    void mostraIdade();
    void confereNome();
    void confereCPF();
    void atualizaBotoes();
    void abreAtendimentos(int idPaciente);

    TDMBase& m_dm;
    Pacientes::Anterior m_anterior;
    int m_salvo = 0;
    QLineEdit* dbeNome = nullptr;
    QLineEdit* dbeCPF = nullptr;
    zk::grid::DateEdit* dbeNascimento = nullptr;
    zk::grid::DateEdit* dbeDataEmissao = nullptr;
    QLabel* lIdade = nullptr;
    zk::grid::LookupBox* m_cidade = nullptr;
    zk::grid::LookupBox* m_naturalidade = nullptr;
};
