#pragma once
// `TfrmRelRelatorioAssistenteLTCAT` ("Assistente para Elaboração do
// LTCAT"): what of the LTCAT being edited prints (cover, functions,
// summary), the ticked sectors and functions, the technical responsible
// and the date; on print it remembers the choices and assembles the rows
// the report reads.

#include "ltcat_ppp/AssistenteLtcat.h"
#include "ltcat_ppp/ListasLtcat.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelRelatorioAssistenteLTCAT : public QDialog {
    Q_OBJECT
public:
    TfrmRelRelatorioAssistenteLTCAT(TDMBase& dm, int idLtcat, QWidget* parent = nullptr);

    // What a print hands to the report.
    struct Impressao {
        int idCliente = 0;
        int idLtcat = 0;
        unsigned opcoes = 0; // AssistenteLtcat::Opcao
        bool mostrarTextoPadrao = false;
        bool construcaoCivil = false;
        bool protocolo = false;
        AssistenteLtcat::Responsavel responsavel;
        QDate dataRealizacao;
        QList<QVariantMap> funcoes;
        QList<AssistenteLtcat::Laudo> laudos;
    };
    // Shows the report and, when asked, the delivery protocol; tests replace it.
    std::function<void(const Impressao&)> mostra;

private:
    void monta();
    void carregaSetores();
    // The function list of the ticked sectors, every pair ticked.
    void processaFuncoes();
    void marcaTodas(QTableWidget* t, bool sim);
    QList<AssistenteLtcat::Par> pares() const;
    unsigned opcoes() const;
    void editaTextoPadrao();
    void imprime();
    // The report in the shared preview, then the delivery protocol when asked.
    void mostraRelatorio(const Impressao& imp);

    TDMBase& m_dm;
    int m_cliente = 0;
    int m_ltcat = 0;
    int m_fundamento = 0;
    QList<ListasLtcat::Setor> m_setores;
    // The function rows as listed: sector id, function id.
    QList<AssistenteLtcat::Par> m_pares;
    QList<AssistenteLtcat::Responsavel> m_responsaveis;

    QLabel* lCliente = nullptr;
    QLabel* lLtcat = nullptr;
    QCheckBox* cbCapa = nullptr;
    QCheckBox* cbFormatacao = nullptr;
    QCheckBox* cbResumo = nullptr;
    QComboBox* cbResponsavel = nullptr;
    zk::grid::DateEdit* edtDataRealizacao = nullptr;
    QCheckBox* cgMostrarTextoPadrao = nullptr;
    QCheckBox* cgConstrucaoCivil = nullptr;
    QCheckBox* cgImprimirProtocolo = nullptr;
    QTableWidget* dbgSetores = nullptr;
    QTableWidget* dbgFuncoes = nullptr;
    QLineEdit* mePesqSetor = nullptr;
    QLineEdit* mePesqFuncao = nullptr;
};
