#pragma once
// The work instruments of a client sector on the sector screen: the tab
// "Instrumentos de Trabalho" (AbaInstrumentos: the sector's list, "&Elimina"
// of one row, the two dialogs), the selection dialog `TfrmInstTrabSel`
// ("LANÇADOS" against the catalogue, saved whole on "&Confirma" or
// "Cadastro") and the import dialog `TfrmSetoresClienteCadInstImp` (the
// ticked instruments of another sector, of this or another client, added
// all or none). Enter and Esc move the focus in both dialogs.

#include "registry/clients/InstrumentosSetor.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TDMBase;

class TfrmInstTrabSel : public QDialog {
    Q_OBJECT
public:
    TfrmInstTrabSel(TDMBase& dm, int idCliente, int codigoSetor, QWidget* parent = nullptr);

    struct Linha {
        InstrumentosSetor::Instrumento instrumento;
        bool cadastrado = false; // stored for the sector
    };
    const QList<Linha>& lancados() const { return m_lancados; }

    void incluiDoCatalogo(int linha); // double click on "CADASTRADOS"
    void exclui(int linha); // double click on "LANÇADOS"
    bool grava(); // false (and the message shown) when it failed
    void cadastro(); // "Cadastro"

protected:
private:
    void carregaLancados();
    void pesquisa();
    void mostraLancados();

    TDMBase& m_dm;
    const int m_idCliente;
    const int m_codigoSetor;
    QList<Linha> m_lancados;
    zk::data::LoadedList m_gravados; // the stored rows m_lancados was read after
    QList<InstrumentosSetor::Instrumento> m_catalogo;
    QTableWidget* vdbGrid;
    QTableWidget* VolgaDBGrid1;
    QLineEdit* mePesquisa;
};

class TfrmSetoresClienteCadInstImp : public QDialog {
    Q_OBJECT
public:
    TfrmSetoresClienteCadInstImp(
        TDMBase& dm, int idCliente, int codigoSetor, const QString& nomeSetor, QWidget* parent = nullptr);

    void confirma(); // "&Confirma"

protected:
private:
    void mostraCliente();
    void processaSetores();
    void processaInst();
    int clienteOrigem() const;

    TDMBase& m_dm;
    const int m_idCliente; // the destination
    const int m_codigoSetor;
    const QString m_nomeSetor;
    QRadioButton* rbAtual;
    QRadioButton* rbOutro;
    QLabel* lCliente;
    QComboBox* cbCliente;
    QComboBox* cbSetor;
    QTableWidget* dbgFuncoes;
};

// The tab "Instrumentos de Trabalho". `setor()` gives the sector code and
// name of the sector screen's current row (0 when none); `aposImportar` runs
// after the import dialog closed.
class AbaInstrumentos : public QWidget {
    Q_OBJECT
public:
    struct Setor {
        int codigo = 0;
        QString nome;
    };
    AbaInstrumentos(TDMBase& dm, int idCliente, std::function<Setor()> setor, std::function<void()> aposImportar,
        QWidget* parent = nullptr);

    void recarrega();
    void elimina(); // "&Elimina"
    void seleciona(); // "&Inclui/Manutenção"
    void importa(); // "&Importar"

private:
    TDMBase& m_dm;
    const int m_idCliente;
    std::function<Setor()> m_setor;
    std::function<void()> m_aposImportar;
    QList<InstrumentosSetor::Instrumento> m_lista;
    QLabel* pSetor;
    QTableWidget* DBGrid1;
};
