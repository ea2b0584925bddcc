#pragma once
// The two import dialogs of the inventory's selected group (the target):
// `TfrmInventarioImportacaoRiscos` (ticked risks of another group of the
// revision, with that group's EPIs) and `TfrmInventarioImportacaoPlanoAcao`
// (ticked plan items). Both choose the source by its sector, group and
// functions, and list the source group's rows with a tick column.

#include "pgr/DMPGR.h"
#include "pgr/ImportacaoEntreGHE.h"
#include "pgr/InventarioPGR.h"

#include <QDialog>
#include <QList>

#include <functional>

class QTableWidget;
class TDMBase;

class TfrmImportacaoEntreGHE : public QDialog {
    Q_OBJECT
public:
    // The source's rows, as shown: the ticked ones in list order.
    QList<int> marcados() const;
    // The group selected as the source; idGhe 0 when none.
    PGR::GHE origem() const;
    // Ticks the row (tests and the "Sel" cell alike).
    void marca(int linha, bool sim);
    virtual void bbImportarClick() = 0;

protected:
    TfrmImportacaoEntreGHE(
        TDMBase& dm, const PGR::GHE& destino, const QString& titulo, const QStringList& colunas, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    // Rebuilds the selection list from the source group, unticked.
    virtual void processaSelecao() = 0;
    void preencheSelecao(const QList<QStringList>& linhas, int colunaRisco);
    // Runs the import; a refusal or a failure is told and gives false.
    bool importa(const std::function<void()>& f);

    TDMBase& m_dm;
    PGR::GHE m_destino;
    QTableWidget* dbgSelecao = nullptr;

private:
    void ProcessaSetoresGHE();
    void ProcessaSetoresGHEFuncoes();

    QList<InventarioPGR::Setor> m_setores;
    QList<InventarioPGR::LinhaGHE> m_ghes;
    QTableWidget* dbgSetores = nullptr;
    QTableWidget* dbgGHE = nullptr;
    QTableWidget* dbgFuncoes = nullptr;
};

class TfrmInventarioImportacaoRiscos : public TfrmImportacaoEntreGHE {
    Q_OBJECT
public:
    TfrmInventarioImportacaoRiscos(TDMBase& dm, const PGR::GHE& destino, QWidget* parent = nullptr);
    void bbImportarClick() override;

protected:
    void processaSelecao() override;

private:
    QList<InventarioPGR::LinhaPerigo> m_perigos;
};

class TfrmInventarioImportacaoPlanoAcao : public TfrmImportacaoEntreGHE {
    Q_OBJECT
public:
    TfrmInventarioImportacaoPlanoAcao(TDMBase& dm, const PGR::GHE& destino, QWidget* parent = nullptr);
    void bbImportarClick() override;

protected:
    void processaSelecao() override;

private:
    QList<ImportacaoEntreGHE::Plano> m_planos;
};
