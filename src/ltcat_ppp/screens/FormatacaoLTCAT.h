#pragma once
// The LTCAT editor `TfrmFormatacaoLTCAT` ("Formatação do LTCAT"): the
// selected client's LTCATs, the sectors and functions of the latest PCMSO
// that each has, and, function by function, its basic data, equipment,
// instruments, agents, conclusion, observations and report texts. The
// import, the Annex IV selection and the repetition of fields start here.

#include "ltcat_ppp/ListasLtcat.h"
#include "ltcat_ppp/Ltcat.h"

#include <QDialog>
#include <QVariantMap>

#include <functional>
#include <memory>

class CamposLtcat;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TDMBase;
class TfrmANEXO_IV_DEC3048;
namespace zk::data {
class DataSet;
}

class TfrmFormatacaoLTCAT : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFormatacaoLTCAT(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmFormatacaoLTCAT() override;

    // The LTCAT selected in the list; 0 when the client has none.
    int IdLTCATSel() const;
    // The function open on "EPIs e outras informações"; idFuncao 0: none.
    const Ltcat::ChaveFuncao& funcaoAberta() const { return m_chave; }
    bool editando() const { return m_editando; }
    const QList<Ltcat::Risco>& riscos() const { return m_riscos; }

    // The pickers and the report; tests replace them. Each gives the code
    // chosen, 0 for none.
    std::function<int()> escolheEpi;
    std::function<int()> escolheEpc;
    std::function<int()> escolheInstrumento;
    // The calibration date of a picked instrument; invalid: none.
    std::function<QDate()> pedeCalibracao;

    void done(int r) override;

private:
    void monta();
    QWidget* montaLista();
    QWidget* montaManutencao();
    QWidget* montaDetalhes();
    QWidget* montaBasicos();
    QWidget* montaEquipamentos();
    QWidget* montaComplemento();
    // The function's list of `tipo` with its "&Inclui" and "&Elimina" (names
    // "dbg<nome>s", "bbInclui<nome>", "bbElimina<nome>").
    QTableWidget* listaEquipamento(
        QWidget* pai, QBoxLayout* v, Ltcat::Equipamento tipo, const char* nome, const QStringList& titulos);

    void carregaLtcats(bool naUltima);
    void ltcatMudou();
    void incluiLtcat();
    void alteraLtcat();
    void eliminaLtcat();
    void carregaSetores();
    void carregaFuncoes();
    void importa();
    void eliminaAusentes();
    void imprime();
    void manutencaoMudou(int pagina);
    void abreFuncao();
    void detalheMudou(int pagina);
    void carregaRiscos();
    void mostraRiscos();
    void carregaEquipamentos();
    void editaFuncao(bool sim);
    void alteraFuncao();
    void campoMudou(const QString& coluna);
    bool grava();
    void cancela();
    void editaTexto(const QString& chave, const QString& coluna);
    void eliminaAgente();
    void incluiEquipamento(Ltcat::Equipamento tipo);
    void eliminaEquipamento(Ltcat::Equipamento tipo);
    void abreAnexoIV();
    void repeteCampos();
    void mostraConclusao();
    QList<Ltcat::Risco> riscosDaGrade() const;
    QVariantMap valoresAtuais() const;

    TDMBase& m_dm;
    int m_cliente;
    QList<ListasLtcat::LinhaLtcat> m_ltcats;
    QList<ListasLtcat::Setor> m_setores;
    QList<ListasLtcat::Funcao> m_funcoes;
    QList<ListasLtcat::Item> m_epis;
    QList<ListasLtcat::Item> m_epcs;
    QList<ListasLtcat::Item> m_instrumentos;
    Ltcat::ChaveFuncao m_chave;
    QVariantMap m_carregado;
    QVariantMap m_textos; // rich texts edited in this alteration, column -> RTF
    QString m_textoAnexo;
    bool m_anexoAberto = false; // the Annex IV dialog was shown for the open function
    Ltcat::ListasGravadas m_gravadas; // the stored agents and Annex IV items the editor read
    QList<Ltcat::Risco> m_riscos;
    bool m_editando = false;
    bool m_carregando = false;

    CamposLtcat* m_campos = nullptr;
    TfrmANEXO_IV_DEC3048* m_anexo = nullptr;
    QTabWidget* pcPrincipal = nullptr;
    QTabWidget* pcManutencao = nullptr;
    QTabWidget* pcDetalhes = nullptr;
    QLabel* lLegenda = nullptr;
    QLabel* lSetor = nullptr;
    QLabel* lFuncao = nullptr;
    QLabel* lExposto = nullptr;
    QLabel* lPorcento = nullptr;
    QTableWidget* dbgLTCAT = nullptr;
    QTableWidget* dbgSetores = nullptr;
    QTableWidget* dbgFuncoes = nullptr;
    QTableWidget* dbgEpis = nullptr;
    QTableWidget* dbgEpcs = nullptr;
    QTableWidget* dbgInstrumentos = nullptr;
    QTableWidget* dbgRiscos = nullptr;
    QTableWidget* dbgInstTrabalho = nullptr;
    QLineEdit* edtBuscaEpi = nullptr;
    QComboBox* cbBuscaEpi = nullptr;
    QWidget* pBotoes = nullptr;
    QWidget* pConclusao = nullptr;
    QPushButton* bbAlteraFuncao = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
    QPushButton* bbRepete = nullptr;
    QPushButton* bbAnexoIV = nullptr;
    QPushButton* bbInformacoes = nullptr;
    QPushButton* bbEliminaAgente = nullptr;
};
