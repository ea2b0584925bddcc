#pragma once
// The client's annex choice, "Anexos - Seleção": `TfrmInfAdicionaisSelPCMSO`
// for the PCMSO and `TfrmInfAdicionaisSel` for the PPRA/PGR documents. Every
// library annex with its tick and print order; "&Confirma" stores the list.

#include "documents/Conteudos.h"

#include <QDialog>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;

// The footer of the choice dialogs: "Cadastro" on the left, "&Confirma"
// and "&Fecha" (closing stores nothing) on the right.
struct RodapeSelecao {
    QHBoxLayout* layout;
    QPushButton* cadastro;
    QPushButton* confirma;
};
RodapeSelecao rodapeSelecao(QDialog* dialogo);

class AnexosSelecao : public QDialog {
    Q_OBJECT
public:
    AnexosSelecao(TDMBase& dm, AnexosSel::Lista lista, bool ordemPersonalizada, QWidget* parent = nullptr);

    // Fills the list from the database (ticks not stored are lost).
    void processa();
    // Stores the ticks and gives the annexes in print order.
    QVector<AnexosSel::Selecionado> grava();
    void confirma();
    // "Cadastro": the library, with the annex right, then the list again.
    void cadastro();
    const QVector<AnexosSel::Item>& itens() const { return m_itens; }
    // What the last store gave, in print order.
    const QVector<AnexosSel::Selecionado>& resultado() const { return m_resultado; }

private:
    void mostra();
    void leGrade();
    void somenteSelecionadosMudou();

    TDMBase& m_dm;
    AnexosSel::Lista m_lista;
    bool m_ordemPersonalizada;
    QVector<AnexosSel::Item> m_itens;
    QVector<AnexosSel::Selecionado> m_resultado;
    QTableWidget* dbgInfAdicionais = nullptr;
    QLineEdit* edtProcura = nullptr;
    QCheckBox* cbSomenteSelecionados = nullptr;
};

class TfrmInfAdicionaisSelPCMSO : public AnexosSelecao {
    Q_OBJECT
public:
    TfrmInfAdicionaisSelPCMSO(TDMBase& dm, bool ordemPersonalizada, QWidget* parent = nullptr);
};

class TfrmInfAdicionaisSel : public AnexosSelecao {
    Q_OBJECT
public:
    explicit TfrmInfAdicionaisSel(TDMBase& dm, QWidget* parent = nullptr);
};
