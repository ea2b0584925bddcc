#pragma once
// "Filtrar registros de empregados por dados da Ficha Médica"
// (TfrmFiltroFicha): fifteen boxes (the record's fourteen texts under
// "Pesquisa Detalhada", any of them under "Pesquisa Global") rebuilt into
// the listing's condition set and summary at every change. It hands them
// over as its properties "condicoes" (CondicoesFicha::Conjunto) and
// "resumo" (text); the boxes typed last are offered again for the run.

#include "medical_record/FiltroFicha.h"
#include "core/screens/chaves/ChavesFicha.h"

#include <QDialog>

#include <optional>

class QPlainTextEdit;
class QPushButton;
class TDMBase;

class TfrmFiltroFicha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFiltroFicha(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmFiltroFicha() override;

    void ProcessaFiltro();
    // The filter as last processed (empty before), through Chaves::FiltroFicha.
    std::optional<Chaves::FiltroDaFicha> saida() const
    {
        return Chaves::FiltroDaFicha { property("condicoes").value<CondicoesFicha::Conjunto>(),
            property("resumo").toString() };
    }
    void limpa();

    QPlainTextEdit* caixas[FiltroFicha::kCaixas] {};
    QPlainTextEdit* mFiltro = nullptr;
    QPushButton* bbFiltrar = nullptr;
    QPushButton* bbLimpar = nullptr;
    QPushButton* bbFecha = nullptr;
};
