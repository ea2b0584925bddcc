#pragma once
// The parameter rows, declared once (ParametrosColunas.inc): the operator's
// PARAMETROS row (one per own company and operator) and the global
// PARAMETROS_GERAIS row, with one typed accessor per column.
//
// `ParametrosUsuario::le` and `ParametrosGerais::le` are the one query of each
// row; they run on the connection as it stands, so a rules unit inside its own
// transaction reads its row there. TDMBase keeps both rows as read for the
// current main-window action (TDMBase::parametros). An accessor gives the
// stored value; a null value or a missing row gives the type's empty value
// (0, "", a null date), or the fallback passed to it: `USAR_CID()`,
// `BUSCA_SETORES_ABERTO(1)`. The declared default is what a new row gets
// (`TabelaParametros::padroes`). A failed read throws zk::DbError.

#include "platform/data/Connection.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace TabelaParametros {

enum class Linha { Usuario, Geral }; // PARAMETROS, PARAMETROS_GERAIS
enum class Tipo { Inteiro, Texto, Memo, Binario, DataHora };
// How the parameters screen edits the column; Nenhum: not on the screen.
enum class Campo { Nenhum, Check, Texto, Numero, Memo, Opcoes, Data, Senha, Cidade };

struct Coluna {
    Linha linha;
    const char* nome;
    Tipo tipo;
    QVariant padrao; // null: a new row leaves it null
    const char* grupo;
    const char* pagina;
    Campo campo;
    const char* legenda;
    const char* opcoes;

    QString coluna() const { return QString::fromLatin1(nome); }
};

// Every column of both tables, in declaration order (the screen's order).
const QList<Coluna>& colunas();
// The column of that row, or nullptr.
const Coluna* coluna(Linha linha, const QString& nome);
QString tabela(Linha linha);
// Declared defaults of a new row of that table: column -> value.
QVariantMap padroes(Linha linha);
// Stores a new row of that table: the declared defaults, then `valores`
// (declared columns only; any other name throws zk::Error). Runs on the
// connection as it stands; the key is the caller's.
void insere(zk::data::Connection& c, Linha linha, const QVariantMap& valores);

} // namespace TabelaParametros

// The column names of both rows, checked by the compiler where a whole row
// is written by name: TabelaParametros::P::ID_PARAMETRO, ...::G::ID_CODIGO.
#define ZK_PARAMETRO_NOME(COLUNA) inline constexpr QLatin1StringView COLUNA { #COLUNA };
#define ZK_PARAMETRO_NADA(COLUNA)
namespace TabelaParametros::P {
#define ZK_PARAMETRO_P ZK_PARAMETRO_NOME
#define ZK_PARAMETRO_G ZK_PARAMETRO_NADA
#define ZK_PARAMETRO(L, COLUNA, ...) ZK_PARAMETRO_##L(COLUNA)
#include "core/ParametrosColunas.inc"
#undef ZK_PARAMETRO
#undef ZK_PARAMETRO_P
#undef ZK_PARAMETRO_G
} // namespace TabelaParametros::P
namespace TabelaParametros::G {
#define ZK_PARAMETRO_P ZK_PARAMETRO_NADA
#define ZK_PARAMETRO_G ZK_PARAMETRO_NOME
#define ZK_PARAMETRO(L, COLUNA, ...) ZK_PARAMETRO_##L(COLUNA)
#include "core/ParametrosColunas.inc"
#undef ZK_PARAMETRO
#undef ZK_PARAMETRO_P
#undef ZK_PARAMETRO_G
} // namespace TabelaParametros::G
#undef ZK_PARAMETRO_NOME
#undef ZK_PARAMETRO_NADA

namespace TabelaParametrosDetalhe {
template <TabelaParametros::Tipo> struct Valor;
template <> struct Valor<TabelaParametros::Tipo::Inteiro> {
    using T = int;
    static T de(const QVariant& v) { return v.toInt(); }
};
template <> struct Valor<TabelaParametros::Tipo::Texto> {
    using T = QString;
    static T de(const QVariant& v) { return v.toString(); }
};
template <> struct Valor<TabelaParametros::Tipo::Memo> : Valor<TabelaParametros::Tipo::Texto> {
};
template <> struct Valor<TabelaParametros::Tipo::Binario> {
    using T = QByteArray;
    static T de(const QVariant& v) { return v.toByteArray(); }
};
template <> struct Valor<TabelaParametros::Tipo::DataHora> {
    using T = QDateTime;
    static T de(const QVariant& v) { return v.toDateTime(); }
};

// One stored row read by column; null or absent gives `seNulo`.
class LinhaLida {
public:
    LinhaLida() = default;
    explicit LinhaLida(QSqlRecord r, bool existe)
        : m_r(std::move(r))
        , m_existe(existe)
    {
    }
    bool existe() const { return m_existe; }
    // The whole row, for the report variables that name its columns.
    const QSqlRecord& registro() const { return m_r; }
    QVariantMap colunas() const
    {
        QVariantMap m;
        for (int i = 0; i < m_r.count(); ++i)
            m.insert(m_r.fieldName(i).toUpper(), m_r.value(i));
        return m;
    }

protected:
    template <TabelaParametros::Tipo K>
    typename Valor<K>::T valor(const char* coluna, typename Valor<K>::T seNulo) const
    {
        const int i = m_r.indexOf(QLatin1String(coluna));
        if (i < 0 || m_r.isNull(i))
            return seNulo;
        return Valor<K>::de(m_r.value(i));
    }

private:
    QSqlRecord m_r;
    bool m_existe = false;
};
} // namespace TabelaParametrosDetalhe

#define ZK_PARAMETRO_ACESSOR(COLUNA, TIPO)                                                                             \
    TabelaParametrosDetalhe::Valor<TabelaParametros::Tipo::TIPO>::T COLUNA(                                            \
        TabelaParametrosDetalhe::Valor<TabelaParametros::Tipo::TIPO>::T seNulo = {}) const                             \
    {                                                                                                                  \
        return valor<TabelaParametros::Tipo::TIPO>(#COLUNA, seNulo);                                                   \
    }
#define ZK_PARAMETRO_NADA(COLUNA, TIPO)

// The operator's PARAMETROS row of one own company.
class ParametrosUsuario : public TabelaParametrosDetalhe::LinhaLida {
public:
    using LinhaLida::LinhaLida;
    // The row of (idEmpresa, idUsuario), the first by ID_PARAMETRO; an empty
    // one when there is none.
    static ParametrosUsuario le(zk::data::Connection& c, int idEmpresa, int idUsuario);
    // The company's row for printing: the operator's when there is one, else
    // another operator's, the first by ID_PARAMETRO (idUsuario 0: the first);
    // an empty one when the company has none.
    static ParametrosUsuario daEmpresa(zk::data::Connection& c, int idEmpresa, int idUsuario);
    // The default city and state of a new registry row; null when unset.
    QVariant cidadePadrao() const { return CIDADE_PADRAO() ? QVariant(CIDADE_PADRAO()) : QVariant(); }
    QVariant estadoPadrao() const { return ESTADO_PADRAO().isNull() ? QVariant() : QVariant(ESTADO_PADRAO()); }

#define ZK_PARAMETRO_P ZK_PARAMETRO_ACESSOR
#define ZK_PARAMETRO_G ZK_PARAMETRO_NADA
#define ZK_PARAMETRO(L, COLUNA, TIPO, ...) ZK_PARAMETRO_##L(COLUNA, TIPO)
#include "core/ParametrosColunas.inc"
#undef ZK_PARAMETRO
#undef ZK_PARAMETRO_P
#undef ZK_PARAMETRO_G
};

// The global PARAMETROS_GERAIS row.
class ParametrosGerais : public TabelaParametrosDetalhe::LinhaLida {
public:
    using LinhaLida::LinhaLida;
    // The first row by ID_CODIGO; an empty one when there is none.
    static ParametrosGerais le(zk::data::Connection& c);

#define ZK_PARAMETRO_P ZK_PARAMETRO_NADA
#define ZK_PARAMETRO_G ZK_PARAMETRO_ACESSOR
#define ZK_PARAMETRO(L, COLUNA, TIPO, ...) ZK_PARAMETRO_##L(COLUNA, TIPO)
#include "core/ParametrosColunas.inc"
#undef ZK_PARAMETRO
#undef ZK_PARAMETRO_P
#undef ZK_PARAMETRO_G
};

#undef ZK_PARAMETRO_ACESSOR
#undef ZK_PARAMETRO_NADA

// Both rows as read together.
struct ParametrosAtuais {
    ParametrosUsuario usuario;
    ParametrosGerais gerais;
    static ParametrosAtuais le(zk::data::Connection& c, int idEmpresa, int idUsuario)
    {
        return { ParametrosUsuario::le(c, idEmpresa, idUsuario), ParametrosGerais::le(c) };
    }
};
