#pragma once
// `TfrmConveniosMovimento`: the attendances of one health-plan patient.
// "Atendimentos" lists them; "Manutenção" keeps one with its exams. The exam
// list lives in memory until "Grava", which writes the attendance, its exams
// and the price memory with one audit row in one transaction (Atendimentos);
// "Cancela" forgets the changes. After a save the protocol and the
// patient's clinical forms may be printed.

#include "contracts/Atendimentos.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

// The print choices offered after a save ("Confirma a Impressão?").
class TfrmConveniosImpressao : public QDialog {
    Q_OBJECT
public:
    TfrmConveniosImpressao(bool recibo, QWidget* parent = nullptr);
    QCheckBox* cbProtocolo = nullptr;
    QCheckBox* cbAudiometria = nullptr;
    QCheckBox* cbEletro = nullptr;
    QCheckBox* cbRecibo = nullptr;
};

class TfrmConveniosMovimento : public QDialog {
    Q_OBJECT
public:
    TfrmConveniosMovimento(TDMBase& dm, int idPaciente, QWidget* parent = nullptr);

    enum class Estado { Navegando, Incluindo, Editando };
    Estado estado() const { return m_estado; }
    const QList<Atendimentos::Exame>& exames() const { return m_exames; }

    void inclui();
    void altera();
    void elimina();
    void grava();
    void cancela();
    void convenios();
    void incluiExame();
    void eliminaExame();
    void escolheMedico();

    void reject() override;

private:
    void carregaLista(int idMovimentacao = 0);
    void carregaAtual();
    void preencheConvenios(int idConvenio);
    void mostraExames();
    void mudaEstado(Estado e);
    int convenioEscolhido() const;
    bool convenioPorCH() const;
    const Atendimentos::Linha* linhaAtual() const;
    Atendimentos::Atendimento doFormulario() const;
    void focaCampo(const QString& campo);
    void imprime(const Atendimentos::Atendimento& a);
    void mudouPagina(int pagina);
    void mudouSubPagina(int pagina);
    void atualizaAbaExames();

    TDMBase& m_dm;
    int m_idPaciente = 0;
    Estado m_estado = Estado::Navegando;
    QList<Atendimentos::Linha> m_linhas;
    QList<Atendimentos::OpcaoConvenio> m_convenios;
    QList<Atendimentos::Exame> m_exames;
    Atendimentos::Anterior m_anterior;
    QVariantMap m_carregado;
    QDate m_lancamento;
    int m_paginaAnterior = 0;
    int m_subPaginaAnterior = 0;
    bool m_mostrando = true;
    bool m_mostrandoExames = false;

    QLabel* lCabecalho = nullptr;
    QTabWidget* pcPaginas = nullptr;
    QTabWidget* pcManutencao = nullptr;
    QTableWidget* dbgAtendimentos = nullptr;
    QTableWidget* dbgExames = nullptr;
    QComboBox* cbConvenio = nullptr;
    zk::grid::DateEdit* edtData = nullptr;
    QLineEdit* edtHora = nullptr;
    QLineEdit* edtGuia = nullptr;
    QLineEdit* edtQtdExames = nullptr;
    QComboBox* cbFaturar = nullptr;
    QLineEdit* edtAtendente = nullptr;
};
