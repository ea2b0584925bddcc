/*
 * Fills in the search, column and behaviour settings shared by the company lists and keeps the
 * name column's heading in step with the chosen search item. configura() only writes into the
 * Parametros, so it comes before the screen is set up from them; tituloPorItem() needs the
 * finished combo box and model.
 */
#include "registry/clients/screens/ListaEmpresas.h"

#include "registry/clients/CadastrosClientes.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace P = RegistryPesquisa;

namespace ListaEmpresas {

void configura(RegistryScreen::Parametros& p, const Colunas& c)
{
    p.itens = { { QStringLiteral("1 - Código"), c.chave, P::Comparacao::Simples, true },
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::Maiuscula },
        { QStringLiteral("4 - Fantasia"), QStringLiteral("FANTASIA"), P::Comparacao::MaiusculaColacao } };
    // Items count from 0, so 1 is "2 - Razão Social".
    p.itemInicial = 1;
    p.colunas = { { c.chave, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), {}, Qt::AlignLeft, c.larguraRazao },
        { QStringLiteral("CNPJ_CPF"), c.tituloDocumento, &CadastrosClientes::formataCPFCNPJ, Qt::AlignLeft,
            c.larguraDocumento } };
    p.eliminacao = RegistryScreen::Eliminacao::Comum;
    p.copiarColar = true;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    // The pattern's "Filtro" does not apply: the list is located as the text
    // is typed (or searched by "&Busca" in the closed search).
    p.soLocaliza = true;
}

void tituloPorItem(RegistryScreen* tela, QComboBox* itens, QAbstractItemModel* modelo)
{
    // Item 3 is "4 - Fantasia" and section 1 the RAZAO_SOCIAL column, both by their places in
    // configura(): reordering either list breaks these numbers. With tela as context the
    // connection ends with the screen.
    QObject::connect(itens, &QComboBox::currentIndexChanged, tela, [modelo](int i) {
        modelo->setHeaderData(
            1, Qt::Horizontal, i == 3 ? QStringLiteral("Fantasia") : QStringLiteral("Razão Social"));
    });
}

} // namespace ListaEmpresas
