#pragma once
// The logged-in operator's session: the connection, the company, the
// operator and his rights, the per-user folders and the installation's
// variants. It is built by the start-up, the login and a change of company
// or operator (TDMBase::defineSessao) and fixed in between: rules take it as
// `const Sessao&`, with what else they need as explicit arguments (the
// selected client's id, the parameter rows...).
//
//     Moeda v = Geral::Retorna_Valor_Base_Exame_Complementar(dm.sessao(), codigo);

#include "core/Rights.h"

#include <QString>

class Variantes;
namespace zk::data {
class Connection;
}

class Sessao {
public:
    // A session of no one yet, on the program's connection and variants.
    Sessao(zk::data::Connection& c, const Variantes& variantes)
        : m_c(&c)
        , m_variantes(&variantes)
    {
    }

    // The program's one database connection (a handle: a const session
    // still reaches it).
    zk::data::Connection& conexao() const { return *m_c; }
    // The variants parsed at start (Variantes::instalacao()).
    const Variantes& variantes() const { return *m_variantes; }

    // The company.
    int IdEmpresaSel = 0;
    QString RazaoSocialEmpresa;
    // The operator.
    int IdUsuarioSel = 0;
    QString IdUsuarioNome;
    QString ChaveUsuario;
    // The flags of ChaveUsuario (Geral::AplicaDireitos).
    Rights Direitos;
    // The per-user folders: <Documents>/Velmorawork, the private temporary
    // folder (zk::os::privateTempFolder, ending in "/") and its eSocial folder.
    QString DirMeusDocumentosVelmorawork;
    QString DiretorioTemp;
    QString DiretorioESocial;

private:
    zk::data::Connection* m_c;
    const Variantes* m_variantes;
};
