#pragma once
// The base of the screens the print run opens for a saved record: a dialog
// over the data module that receives the record's print context before it
// shows (TelasEncaminhamento::abre); each screen styles itself at creation
// (Geral::CriaFundo) once its widgets are built. Enter moves to the next
// control and Esc to the previous one. Opened without a
// context (the gallery) it shows empty and prints nothing.

#include "printing/ContextoImpressao.h"

#include <QDialog>

#include <optional>

class TDMBase;

class TelaImpressaoFicha : public QDialog {
    Q_OBJECT
public:
    explicit TelaImpressaoFicha(TDMBase& dm, QWidget* parent = nullptr);

    // The record the screen prints; loads what the screen shows of it.
    void defineContexto(const ImpressaoFicha::Contexto& ctx);
    const ImpressaoFicha::Contexto* contexto() const { return m_ctx ? &*m_ctx : nullptr; }

protected:
    virtual void aoDefinirContexto() { }
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The day of printing: the context's moment, else today.
    QDate hoje() const;

    TDMBase& m_dm;

private:
    std::optional<ImpressaoFicha::Contexto> m_ctx;
};
