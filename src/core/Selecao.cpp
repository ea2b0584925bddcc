/*
 * Creates the Selecao on first access through either overload, then returns that same object.
 */
#include "core/Selecao.h"

#include "core/DMBase.h"

Selecao& TDMBase::selecao()
{
    if (!m_selecao)
        m_selecao = std::make_shared<Selecao>();
    return *m_selecao;
}

const Selecao& TDMBase::selecao() const
{
    if (!m_selecao)
        m_selecao = std::make_shared<Selecao>();
    return *m_selecao;
}
