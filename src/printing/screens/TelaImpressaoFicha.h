#pragma once
// The base of the screens the print run opens for a saved record: a dialog
// over the data module that receives the record's print context before it
// shows (TelasEncaminhamento::abre); each screen styles itself at creation
// (Geral::CriaFundo) once its widgets are built. Enter moves to the next
// control and Esc to the previous one. Opened without a
// context (the gallery) it shows empty and prints nothing.

#include "printing/ContextoImpressao.h"
#include "printing/RelatoriosFicha.h"

#include <QDialog>
#include <QStringList>

#include <initializer_list>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class TDMBase;

namespace ImpressaoFicha {

// Without a context (`ctx` null): true, after "Não há ficha médica gravada
// para imprimir.".
bool semFicha(const Contexto* ctx);

} // namespace ImpressaoFicha

class TelaImpressaoFicha : public QDialog {
    Q_OBJECT
public:
    explicit TelaImpressaoFicha(TDMBase& dm, QWidget* parent = nullptr);

    // The record the screen prints; loads what the screen shows of it.
    void defineContexto(const ImpressaoFicha::Contexto& ctx);
    const ImpressaoFicha::Contexto* contexto() const { return m_ctx ? &*m_ctx : nullptr; }

protected:
    virtual void aoDefinirContexto() { }
    void showEvent(QShowEvent* e) override;
    // The day of printing: the context's moment, else today.
    QDate hoje() const;
    // Without a context: true, after "Não há ficha médica gravada para imprimir.".
    bool semFicha() const;
    // The context; without one throws zk::Error with that text.
    const ImpressaoFicha::Contexto& fichaGravada() const;

    // A push button named `nome`.
    QPushButton* botao(const char* nome, const QString& texto);
    // A row of buttons under `v`: `esquerda` from its left, `direita` at its right.
    static void linhaBotoes(QBoxLayout* v, std::initializer_list<QPushButton*> esquerda, QPushButton* direita);
    // One radio button per item in `caixa` (laid out by `l`, named `prefixo`
    // and its position), in a group whose ids are the positions; the first ticked.
    QButtonGroup* opcoes(QGroupBox* caixa, QBoxLayout* l, const QStringList& itens, const QString& prefixo);

    TDMBase& m_dm;

private:
    std::optional<ImpressaoFicha::Contexto> m_ctx;
};
