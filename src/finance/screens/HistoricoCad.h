#pragma once
// `TfrmHistoricoCad` ("Cadastro de Históricos"): the own company's
// histories (HISTORICOS) on the registry pattern with their apportionment
// over the cost centres, edited one percentage at a time in
// `TfrmHistoricoCadPorcento` ("Porcentagem de Rateio"). The apportionment is
// the screen's copy of the history shown, rebuilt for every history and
// written only by "&Grava", with the history, in one transaction. A picker of
// ID_HISTORICO (saida()).

#include "core/screens/RegistryScreen.h"
#include "finance/Historicos.h"

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TDMBase;

class TfrmHistoricoCadPorcento : public QDialog {
    Q_OBJECT
public:
    TfrmHistoricoCadPorcento(const QString& centroCustos, double porcento, QWidget* parent = nullptr);
    // The typed percentage after "&Grava"; nothing after "&Cancela" or "Fecha".
    std::optional<double> porcento() const { return m_porcento; }

private:
    QDoubleSpinBox* dbePorcento;
    std::optional<double> m_porcento;
};

class TfrmHistoricoCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmHistoricoCad(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<int> saida() const { return m_escolhido; }
    const Historicos::Rateio& rateio() const { return m_rateio; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoCarregarRegistro() override;
    void aoMudarEstado(bool editando) override;
    bool validaGravacao() override;
    QString verificaEliminacao() override;
    QWidget* primeiroCampo() const override;

private:
    int empresa() const;
    // Rebuilds the list of the history shown from what is stored.
    void processaHistorico();
    void mostraRateio();
    void editaPorcento(int linha);

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    Historicos::Rateio m_rateio;
    zk::data::LoadedList m_rateioGravado; // the stored rows m_rateio was built from
    QVariantMap m_carregado;
    QLineEdit* dbeDescricao;
    QComboBox* dbrgRateio;
    QGroupBox* gbRateio;
    QTableWidget* dbgRateio;
    QLabel* lTotal;
};
