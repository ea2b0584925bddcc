#pragma once
// The document assistant's two side screens: the selected client's PCMSO
// revision log and the choice of the sectors a document is restricted to.

#include "documents/RevisoesSetores.h"

#include <QDialog>
#include <QVariantMap>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

// `TfrmRevisaoPCMSO` ("Controle de Revisão do PCMSO"): the list of the
// client's revisions and the maintenance of one.
class TfrmRevisaoPCMSO : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRevisaoPCMSO(TDMBase& dm, QWidget* parent = nullptr);

    void inclui();
    void altera();
    void grava();
    void cancela();
    void elimina();

private:
    void carrega();
    void estado(bool editando);
    int linhaAtual() const;

    TDMBase& m_dm;
    QTabWidget* pcRevisao = nullptr;
    QTableWidget* dbgRevisoes = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtData = nullptr;
    QPlainTextEdit* edtAlteracoes = nullptr;
    QPushButton *bbInclui = nullptr, *bbAltera = nullptr, *bbElimina = nullptr, *bbGrava = nullptr,
                *bbCancela = nullptr;
    QVector<RevisoesPCMSO::Revisao> m_lista;
    int m_editando = -1; // 0: a new row; else the row's id
    QVariantMap m_carregada;
};

// `TfrmSelSetoresPPRA_PCMSO` ("Seleção de Setores"): filled once with the
// client's active sectors; its ticks last as long as the assistant.
class TfrmSelSetoresPPRA_PCMSO : public QDialog {
    Q_OBJECT
public:
    TfrmSelSetoresPPRA_PCMSO(TDMBase& dm, QWidget* parent = nullptr);

    // mdSetoresSel: every sector with its tick.
    QVector<SetoresSel::Setor> mdSetoresSel() const;
    void confirma();

private:
    QTableWidget* m_grade = nullptr;
};
