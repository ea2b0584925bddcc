#pragma once
// The formatting listing screen of the selected client: a sector (or
// "Todos"), an exam (or "Todos", for the by-exam grouping), one of the five
// groupings and, for the sector + group one, the quantitative section;
// "&Confirma" previews the listing of the client's last base year (every
// client's groups of that year for the by-exam grouping). Enter and Esc walk
// the options. An empty listing says so; database errors are shown.

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class TDMBase;

class TfrmRelListagemFormatacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelListagemFormatacao(TDMBase& dm, QWidget* parent = nullptr);

    // "&Confirma": builds and previews the listing; false when there was
    // nothing to list or it failed.
    bool confirma();

private:
    void agrupamentoMudou();

    TDMBase& m_dm;
    QFormLayout* m_opcoes = nullptr;
    QLabel* lCliente = nullptr;
    QComboBox* cbSetor = nullptr;
    QComboBox* cbExame = nullptr;
    QGroupBox* rgAgrupar = nullptr;
    QGroupBox* rgMostrarExames = nullptr;
    QButtonGroup* m_agrupar = nullptr;
    QButtonGroup* m_mostrarExames = nullptr;
};
