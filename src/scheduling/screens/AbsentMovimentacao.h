#pragma once
// "Absenteísmo - Movimentação" (TfrmAbsent_Movimentacao): the absences of
// the selected client's employees on the registry pattern, with the eight
// coded pickers (each sets its field only when a row was chosen), the save
// checks in order, and "&Baixa" for the return. During an alteration the
// employee is locked: an absence stays with its employee.
//
// "Absenteísmo - Baixa" (TfrmAbsent_MovimentacaoBaixa): the return date and
// time of one absence; it closes only through "&Grava" or "&Cancela".

#include "core/screens/RegistryScreen.h"
#include "scheduling/Absenteismo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDMBase;
namespace zk::grid {
class DateEdit;
class LookupBox;
}

class TfrmAbsent_Movimentacao : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmAbsent_Movimentacao(TDMBase& dm, QWidget* parent = nullptr);

    // The list again: the client's absences whose employee name holds the text.
    void pesquisa();
    void baixa();

    QLabel* pnlCliente = nullptr;
    zk::grid::LookupBox* dbeEmpregado = nullptr;
    zk::grid::LookupBox* dbeTipo = nullptr;
    zk::grid::LookupBox* dbeBairro = nullptr;
    QComboBox* dbcEstado = nullptr;
    zk::grid::LookupBox* dbeCidade = nullptr;
    zk::grid::LookupBox* dbeMedico = nullptr;
    zk::grid::LookupBox* dbeParecer = nullptr;
    zk::grid::LookupBox* dbeEmissor = nullptr;
    zk::grid::LookupBox* dbeCid10 = nullptr;
    zk::grid::DateEdit* dbeDataSaida = nullptr;
    QLineEdit* edtHoraSaida = nullptr;
    zk::grid::DateEdit* dbeDataPrevista = nullptr;
    QPushButton* bbBaixa = nullptr;

protected:
    QWidget* primeiroCampo() const override;
    void aposAbrir() override;
    void aoCarregarRegistro() override;
    void aoAlterar() override;
    void aoIncluir() override;
    void aoMudarEstado(bool editando) override;
    QVariantMap valoresEditados() const override;
    void recarregaPelaChave(const QVariant& chave, bool novo) override;

private:
    template <class Tela> QString escolhe();

    TDMBase& m_dm;
    QVariantMap m_carregado;
};

class TfrmAbsent_MovimentacaoBaixa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbsent_MovimentacaoBaixa(TDMBase& dm, QWidget* parent = nullptr);

    // The absence whose return is entered.
    void carrega(int idCliente, int idAbsenteismo);
    // "&Grava": true when saved (the screen then closes).
    bool grava();

    QLabel* lResumo = nullptr;
    zk::grid::DateEdit* dbeDataRetorno = nullptr;
    QLineEdit* edtHoraRetorno = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    TDMBase& m_dm;
    int m_cliente = 0;
    int m_id = 0;
    QVariantMap m_carregado;
    bool m_saindo = false;
};
