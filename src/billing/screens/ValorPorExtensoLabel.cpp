/*
 * Holds an amount, its wording options and the resulting text, and copies the text to an attached
 * label. A setter that changes the amount or an option recomputes the words and ends in atualiza,
 * which replaces m_texto; setting what is already held leaves text and label untouched.
 */
#include "billing/screens/ValorPorExtensoLabel.h"

// The text starts as the words of the default amount, so setValor may return early for that
// amount.
TValorPorExtenso::TValorPorExtenso(QObject* parent)
    : QObject(parent)
    , m_texto(Faturamento::porExtenso(Moeda()))
{
}

void TValorPorExtenso::setValor(Moeda valor)
{
    if (valor == m_valor)
        return;
    const QString t = Faturamento::porExtenso(valor, m_opcoes); // throws before anything changes
    m_valor = valor;
    atualiza(t);
}

void TValorPorExtenso::setValor(double valor)
{
    const QString t = Faturamento::porExtenso(valor, m_opcoes);
    const Moeda m = Moeda::fromDouble(valor);
    if (m == m_valor)
        return;
    m_valor = m;
    atualiza(t);
}

void TValorPorExtenso::setMoedaNoSingular(const QString& nome)
{
    if (nome.compare(m_opcoes.moedaNoSingular, Qt::CaseInsensitive) == 0)
        return;
    m_opcoes.moedaNoSingular = nome;
    atualiza(Faturamento::porExtenso(m_valor, m_opcoes));
}

void TValorPorExtenso::setMoedaNoPlural(const QString& nome)
{
    if (nome.compare(m_opcoes.moedaNoPlural, Qt::CaseInsensitive) == 0)
        return;
    m_opcoes.moedaNoPlural = nome;
    atualiza(Faturamento::porExtenso(m_valor, m_opcoes));
}

void TValorPorExtenso::setTipoDoTexto(Faturamento::TipoTexto tipo)
{
    if (tipo == m_opcoes.tipo)
        return;
    m_opcoes.tipo = tipo;
    atualiza(Faturamento::porExtenso(m_valor, m_opcoes));
}

// A newly attached label gets the current text at once; the previous one keeps its last text.
void TValorPorExtenso::setLabelAssociado(QLabel* label)
{
    if (label == m_label)
        return;
    m_label = label;
    if (m_label)
        m_label->setText(m_texto);
}

void TValorPorExtenso::atualiza(const QString& texto)
{
    m_texto = texto;
    if (m_label)
        m_label->setText(m_texto);
}
