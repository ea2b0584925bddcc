#pragma once
// "Transferência de Funções entre Formataçòes": moves ticked functions of
// the context's group (the origin) to another group of its sector and base
// year, after TfrmEscopoPCMSOMensTroca confirmed; ticking every function
// deletes the origin with its dependants. One transaction
// (GruposPCMSO::transfereFuncoes); a failure is shown and the form stays
// open. Opened by EdicaoGrupo::transfere.

#include "pcmso/ContextoEscopo.h"

#include <QDialog>

class TDMBase;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class TfrmEscopoPCMSO_TrocaFuncao : public QDialog {
    Q_OBJECT
public:
    TfrmEscopoPCMSO_TrocaFuncao(TDMBase& dm, const ContextoEscopo& ctx, int idSetor, QWidget* parent = nullptr);

    QLabel* lOrigem;
    QLabel* lSetor;
    QTableWidget* dbgOrigem; // the origin's functions, with their ticks
    QTableWidget* dbgDestino; // the other groups of the sector
    QTableWidget* dbgFuncoesDestino;
    QPushButton* bbConfirma;
    QPushButton* bbFecha;

    void confirma();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mostraDestino();
    TDMBase& m_dm;
    ContextoEscopo m_ctx;
    int m_idSetor;
};

// "Confirma a Gravação ?": the functions that stay in the origin and those
// the destination will hold (the moved ones first marked). "&Ok" asks before
// it confirms.
class TfrmEscopoPCMSOMensTroca : public QDialog {
    Q_OBJECT
public:
    TfrmEscopoPCMSOMensTroca(const QString& setor, const QString& origem, const QString& destino,
        const QStringList& ficam, const QStringList& movidas, const QStringList& doDestino, bool eliminaOrigem,
        QWidget* parent = nullptr);
    QListWidget* lbOrigem;
    QListWidget* lbDestino;
    QPushButton* bbOk;
    QPushButton* bbCancela;

private:
    bool m_eliminaOrigem;
};
