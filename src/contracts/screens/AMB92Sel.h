#pragma once
// `TfrmAMB92Sel`: the procedure picker of the attendances. "Listagem" lists
// and searches the AMB92 table (a double click or Enter on the list chooses,
// saida()), prints it and opens the maintenance; "Configuração do médico"
// sets the physician who performs the current procedure: the one shown in
// its code box is the one stored.

#include "contracts/Convenios.h"
#include "core/screens/chaves/ChavesContratos.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

class TfrmAMB92Sel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAMB92Sel(TDMBase& dm, QWidget* parent = nullptr);

    std::optional<Chaves::ProcedimentoAMB92> saida() const { return m_escolhido; }

    void pesquisa();
    void seleciona();
    void imprime();
    void manutencao();
    void gravaMedico();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostraLista(const QList<Convenios::LinhaProcedimento>& linhas);
    const Convenios::LinhaProcedimento* atual() const;
    void mostraMedicoAtual();
    std::optional<QString> nomeMedico(const QString& codigo);
    QString escolheMedico();

    TDMBase& m_dm;
    QList<Convenios::LinhaProcedimento> m_linhas;
    std::optional<Chaves::ProcedimentoAMB92> m_escolhido;
    QTabWidget* pcPaginas = nullptr;
    QComboBox* cbProcura = nullptr;
    QLineEdit* edtPesquisa = nullptr;
    QTableWidget* dbgProcedimentos = nullptr;
    QLineEdit* dbeMedico = nullptr;
    QLabel* lMedico = nullptr;
};
