#pragma once
// The group editor "Formatação SETOR X FUNÇÃO": creates a group of the
// context's base year or alters one, with its sector, description, ticked
// functions, clinical periodicity, ASO message, aptitude marks and notes.
// The save runs the rules' checks (GruposPCMSO::validaGrupo), asks
// TfrmEscopoPCMSOMensAlteracao when an alteration changes the sector, the
// description or the functions, and writes in one transaction; a refused
// check or a failed write is shown and the editor stays open with its input.
// Opened by EdicaoGrupo::inclui / altera.

#include "pcmso/ContextoEscopo.h"
#include "pcmso/GruposPCMSO.h"

#include <QDialog>

#include <optional>

class TDMBase;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableWidget;

class TfrmEscopoPCMSO_Ligacao : public QDialog {
    Q_OBJECT
public:
    // `grupo` is the group to alter (loaded by the caller); none: inclusion.
    TfrmEscopoPCMSO_Ligacao(
        TDMBase& dm, const ContextoEscopo& ctx, std::optional<GruposPCMSO::Grupo> grupo, QWidget* parent = nullptr);
    ~TfrmEscopoPCMSO_Ligacao() override;

    QLabel* lSetorAtual;
    QComboBox* cbSetor;
    QLineEdit* edtDescricao;
    QLineEdit* edtFuncao;
    QTableWidget* dbgFuncoes;
    QListWidget* lbAnterior;
    QListWidget* lbAtual;
    QComboBox* rgPeriodicidade;
    QLabel* lFaixaEtaria;
    QComboBox* rgMensagemAso;
    QList<QCheckBox*> marcas; // in GruposPCMSO::marcasAso() order
    QPlainTextEdit* mObsFormatacao;
    QPushButton* bInformacoes;
    QPushButton* bCadFuncoes;
    QPushButton* bCadSetores;
    QPushButton* bbConfirma;
    QPushButton* bbCancela;

    // The key of the group written by the last successful save.
    int gravado() const { return m_gravado; }
    // "&Confirma".
    void confirma();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void carregaSetores(int escolhido);
    void carregaFuncoes(const QList<int>& marcadas);
    void setorMudou();
    void atualizaAtual();
    QList<int> marcadas() const;
    GruposPCMSO::Grupo editado() const;
    void salvaPaineis();

    TDMBase& m_dm;
    ContextoEscopo m_ctx;
    std::optional<GruposPCMSO::Grupo> m_anterior;
    QSplitter* m_paineis;
    int m_gravado = 0;
    bool m_carregando = false;
};

// "Confirma a Gravação ?": the group's former and new description, sector
// and functions; "&Ok" confirms.
class TfrmEscopoPCMSOMensAlteracao : public QDialog {
    Q_OBJECT
public:
    TfrmEscopoPCMSOMensAlteracao(const QString& descAnterior, const QString& descAtual, const QString& setorAnterior,
        const QString& setorAtual, const QStringList& funcoesAnteriores, const QStringList& funcoesAtuais,
        QWidget* parent = nullptr);
    QPushButton* bbOk;
    QPushButton* bbCancela;
};
