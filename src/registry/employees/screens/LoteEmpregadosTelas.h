#pragma once
// The employee batch tools' screens over LoteEmpregados: the batch deletion
// (`TfrmEmpregadosCadDelLote` with its confirmation and warning), the batch
// dismissal without exam (`TfrmEmpregadosCadDemLote`, the same three steps)
// and the folder adjustment (`TfrmAjustaPastasCadastro`, `TfrmAjustaPastas`,
// `TfrmAjustaPastasProcessa`, `TfrmAjustaPastasConfirma`), which also runs
// the dismissal-state adjustment of the selected client. Each batch asks
// first, saying how many employees and what goes with them, and runs in one
// transaction; a failure shows its message and changes nothing. No
// transaction is open while a form waits for the operator.

#include "core/screens/chaves/ChavesEmpregados.h"
#include "registry/employees/LoteEmpregados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

// The ticked employees of a batch, read-only, with "C&onfirma".
class TfrmLoteConfirmacao : public QDialog {
    Q_OBJECT
public:
    TfrmLoteConfirmacao(const QString& titulo, const QString& legenda, const QList<LoteEmpregados::Linha>& linhas,
        QWidget* parent = nullptr);
    QTableWidget* grade = nullptr;
    QPushButton* bbConfirma = nullptr;
};

// A batch's fixed warning and "&Avançar", which runs `avanca`; the form
// closes when `avanca` returns true.
class TfrmLoteAviso : public QDialog {
    Q_OBJECT
public:
    TfrmLoteAviso(const QStringList& linhas, std::function<bool()> avanca, QWidget* parent = nullptr);
    QLabel* lAviso = nullptr;
    QPushButton* bbAvancar = nullptr;
};

class TfrmEmpregadosCadDelLoteSel : public TfrmLoteConfirmacao {
    Q_OBJECT
public:
    TfrmEmpregadosCadDelLoteSel(const QList<LoteEmpregados::Linha>& linhas, QWidget* parent = nullptr);
};
class TfrmEmpregadosCadDelLoteMens : public TfrmLoteAviso {
    Q_OBJECT
public:
    TfrmEmpregadosCadDelLoteMens(std::function<bool()> avanca, QWidget* parent = nullptr);
};
class TfrmEmpregadosCadDemLoteSel : public TfrmLoteConfirmacao {
    Q_OBJECT
public:
    TfrmEmpregadosCadDemLoteSel(const QList<LoteEmpregados::Linha>& linhas, QWidget* parent = nullptr);
};
class TfrmEmpregadosCadDemLoteMens : public TfrmLoteAviso {
    Q_OBJECT
public:
    TfrmEmpregadosCadDemLoteMens(std::function<bool()> avanca, QWidget* parent = nullptr);
};

// What the two batch lists share: the selected client's employees with a
// tick column, "&Confirma" and the close button.
class ListaLote : public QDialog {
    Q_OBJECT
public:
    QTableWidget* grade = nullptr;
    QPushButton* bbConfirma = nullptr;
    QLabel* pCliente = nullptr;

    // The rows listed and the ticked ones.
    const QList<LoteEmpregados::Linha>& linhas() const { return m_linhas; }
    QList<LoteEmpregados::Linha> marcados() const;
    void marca(int linha, bool marcado);
    void marcaTodos(bool marcado);

protected:
    ListaLote(TDMBase& dm, const QString& titulo, const QString& coluna, QWidget* parent);
    // Enter moves to the next control, Esc back to the previous one.
    void mostra(const QList<LoteEmpregados::Linha>& linhas);
    // The layout above the grid, for the screen's own controls.
    class QVBoxLayout* topo = nullptr;
    class QHBoxLayout* botoes = nullptr;
    TDMBase& m_dm;

private:
    QList<LoteEmpregados::Linha> m_linhas;
};

// `TfrmEmpregadosCadDelLote` ("Eliminação em Lote").
class TfrmEmpregadosCadDelLote : public ListaLote {
    Q_OBJECT
public:
    explicit TfrmEmpregadosCadDelLote(TDMBase& dm, QWidget* parent = nullptr);
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QLabel* lFiltro = nullptr;
    QCheckBox* cgSelecionaTodos = nullptr;

    void processaRegistros();
    void filtra();
    void confirma();
    // The batch ("&Avançar"): true when it ran or the operator said no.
    bool elimina();
};

// `TfrmEmpregadosCadDemLote` ("Demissão em Lote (Sem ficha médica)").
class TfrmEmpregadosCadDemLote : public ListaLote {
    Q_OBJECT
public:
    explicit TfrmEmpregadosCadDemLote(TDMBase& dm, QWidget* parent = nullptr);
    QLineEdit* mePesquisa = nullptr;

    void processaRegistros();
    void confirma();
    bool demite();

private:
    bool m_demitir = false;
};

// `TfrmAjustaPastasConfirma` ("Ajuste de Pastas - Confirmação").
class TfrmAjustaPastasConfirma : public QDialog {
    Q_OBJECT
public:
    TfrmAjustaPastasConfirma(const QList<LoteEmpregados::Linha>& linhas, int pasta, QWidget* parent = nullptr);
    QLabel* pPasta = nullptr;
    QTableWidget* grade = nullptr;
    QPushButton* bbConfirma = nullptr;
};

// `TfrmAjustaPastasProcessa` ("Ajuste de Pastas - Processamento"): the
// folder numbers to choose from, listed (and a new one reserved when none
// of the ticked employees has one) when it first shows.
class TfrmAjustaPastasProcessa : public QDialog {
    Q_OBJECT
public:
    TfrmAjustaPastasProcessa(TDMBase& dm, const QList<LoteEmpregados::Linha>& marcados, QWidget* parent = nullptr);
    QListWidget* lbPastas = nullptr;
    QPushButton* bbGravar = nullptr;

    void listaPastas();
    void grava();
    // The confirmed number; 0 when nothing was confirmed.
    int PastaAProcessar = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    QList<LoteEmpregados::Linha> m_marcados;
    bool m_listado = false;
};

// `TfrmAjustaPastas` ("Ajuste de Pastas").
class TfrmAjustaPastas : public QDialog {
    Q_OBJECT
public:
    TfrmAjustaPastas(TDMBase& dm, const QList<LoteEmpregados::Linha>& linhas, QWidget* parent = nullptr);
    QTableWidget* grade = nullptr;
    QPushButton* bbProcessa = nullptr;

    QList<LoteEmpregados::Linha> marcados() const;
    void processa();

private:
    TDMBase& m_dm;
    QList<LoteEmpregados::Linha> m_linhas;
};

// `TfrmAjustaPastasCadastro` ("Ajustar Pastas / Cadastro"), opened with the
// employee screen's current list (Chaves::AjustePastas, kept in `empregados`).
class TfrmAjustaPastasCadastro : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAjustaPastasCadastro(TDMBase& dm, QWidget* parent = nullptr);
    TfrmAjustaPastasCadastro(TDMBase& dm, const QList<Chaves::EmpregadoDoCliente>& lista, QWidget* parent = nullptr);
    QRadioButton* rbCadastro = nullptr;
    QRadioButton* rbPastas = nullptr;
    QPushButton* bbProcessar = nullptr;
    QList<LoteEmpregados::Chave> empregados;

    void processa();

private:
    void ajustaCadastro();
    void ajustaPastas();
    TDMBase& m_dm;
};

// `TfrmAjustesEliminaSemFicha` ("Elimina empregados sem ficha médica"):
// the employees of one active client that never had a medical record go,
// each through the delete cascade. Its opener admits only the SUPERVISOR
// who types his password again.
class TfrmAjustesEliminaSemFicha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAjustesEliminaSemFicha(TDMBase& dm, QWidget* parent = nullptr);
    QComboBox* cbCliente = nullptr;
    QPushButton* bbConfirma = nullptr;

    void confirma();

private:
    TDMBase& m_dm;
};
