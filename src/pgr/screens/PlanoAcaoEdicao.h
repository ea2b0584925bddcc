#pragma once
// The plan item editor `TfrmPGR_PlanoDeAcao_Edicao`: one action of a risk
// (or a generic action of the revision) in the PDCA or the 5W2H form, with
// the action picked from the catalogue, the period's month lists and the
// execution observation of `TfrmObsPlanoAcaoExec`. The values stay in the
// dialog until "&Grava" writes them through PlanoAcao::grava (one
// transaction); a refusal shows its message and focuses its input. An
// older revision opens read-only.

#include "pgr/PlanoAcao.h"

#include <QDialog>
#include <QMap>

#include <optional>

class CaixaMoeda;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDMBase;
namespace zk::grid {
class DateEdit;
class LookupBox;
}

// The execution observation of an item, which "&Repetir a ação em cada OBS
// em branco." hands to every blank one of the revision when the item is
// saved.
class TfrmObsPlanoAcaoExec : public QDialog {
    Q_OBJECT
public:
    explicit TfrmObsPlanoAcaoExec(QWidget* parent = nullptr);
    // Shows `texto` and clears RepetirObs.
    void mostra(const QString& texto);
    QString texto() const;
    bool RepetirObs = false;

private:
    void repetir();
    QPlainTextEdit* memObsExec = nullptr;
};

class TfrmPGR_PlanoDeAcao_Edicao : public QDialog {
    Q_OBJECT
public:
    struct Abertura {
        bool inclusao = true;
        bool w5h = false; // the 5W2H form, else PDCA
        PlanoAcao::Chave chave; // PlanoAcao::generica for a generic action
        int idAcao = 0; // the item's action when editing
        QString mesAnoRevisao; // "MARÇO/2023"
        QString descSetor, respSetor, descGHE, descAgente, tipoRisco, descAcao;
    };

    TfrmPGR_PlanoDeAcao_Edicao(TDMBase& dm, const Abertura& a, QWidget* parent = nullptr);

    // Reads the inputs, checks and writes; true when saved (and closed).
    bool grava();
    bool somenteLeitura() const { return m_somenteLeitura; }
    TfrmObsPlanoAcaoExec* observacao() const { return m_obs; }

private:
    void monta();
    void mostra();
    void abreObservacao();
    PlanoAcao::Item le() const;
    void foca(const QString& coluna);

    TDMBase& m_dm;
    Abertura m_a;
    bool m_somenteLeitura = false;
    PlanoAcao::Item m_item;
    QVariantMap m_carregada;
    std::optional<QString> m_repetir;
    QStringList m_meses;

    QWidget* pCabecalho = nullptr;
    zk::grid::LookupBox* edtAcao = nullptr;
    QPlainTextEdit* memMeta = nullptr;
    QPlainTextEdit* memObs = nullptr;
    QWidget* tsPDCA = nullptr;
    QWidget* ts5W2H = nullptr;
    QComboBox* cbInicio = nullptr;
    QComboBox* cbFim = nullptr;
    QLineEdit* edtResponsavel = nullptr;
    QPlainTextEdit* memOnde = nullptr;
    QPlainTextEdit* memComo = nullptr;
    CaixaMoeda* edtQuanto = nullptr;
    zk::grid::DateEdit* dtInicio = nullptr;
    zk::grid::DateEdit* dtFim = nullptr;
    zk::grid::DateEdit* dtNovoPrazo = nullptr;
    zk::grid::DateEdit* dtImplementado = nullptr;
    QPushButton* bbGrava = nullptr;
    TfrmObsPlanoAcaoExec* m_obs = nullptr;
    QMap<QString, QWidget*> m_campos; // column -> its input
};
