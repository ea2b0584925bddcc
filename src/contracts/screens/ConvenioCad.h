#pragma once
// `TfrmConvenioCad`: the health-plan agreements (CONVENIOS) of the selected
// company on the registry-screen pattern; as a picker it gives the chosen
// agreement's id back (saida()). The currency is CH or Real, and a CH
// agreement needs its CH value. An agreement named by a PCMSO scope's exams
// or by an attendance is not deleted, however the screen was opened.

#include "core/screens/RegistryScreen.h"

#include <optional>

class QComboBox;
class QLineEdit;
class TDMBase;

namespace zk::grid {
class LookupBox;
}

class TfrmConvenioCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmConvenioCad(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<int> saida() const { return m_escolhido; }

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void aposAbrir() override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    QWidget* primeiroCampo() const override;
    bool validaGravacao() override;
    QString verificaEliminacao() override;

private:
    void mostraValorCH();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeRazaoSocial = nullptr;
    QComboBox* rgMoeda = nullptr;
    QWidget* dbeVlrCH = nullptr;
    zk::grid::LookupBox* m_cidade = nullptr;
};
